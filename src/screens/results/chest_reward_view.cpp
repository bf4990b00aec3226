/*
 * Builds the chest in its state before the fall: out of sight above the screen, with prize, card
 * and button hidden. What falls hangs under `goContent`, while the dim, the card and the button
 * belong to the root and stay in place. `ChestReward` later moves, switches on and fades these
 * parts through the handles set here.
 */
#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "engine/animation/rig.h"
#include "engine/render/screen.h"
#include "kit/kit.h"
#include "screens/hud/ornaments.h"
#include "screens/results/chest_reward.h"

namespace mirt {
namespace {

void AddPrize(ChestReward& chest) {
  // 400 above the chest is the prize's final height; `Opening` reads it from here.
  SceneObject& prize = chest.goContent->AddChild("Prize", ui::Centre(0, 400));
  prize.SetActive(false);
  chest.goPrize = prize;
  AddRays(prize, ui::Centre().Sized(900, 900));
  // A node of its own for the bobbing, so that it does not compete with the tween that raises
  // `prize`.
  chest.content = prize.AddChild("Floating", ui::Centre());
  Bob(*chest.content, {0, 18}, 1.1f);

  chest.goDiamond = kit::Picture(*chest.content, "Diamond", {}, "hud/Diamond"_sprite).Object();
  chest.goDiamond->SetActive(false);
  // A child of the diamond, so switching that on shows the number with it.
  chest.textQuantity =
      kit::Label(*chest.goDiamond, "Quantity", ui::Centre(0, -122), {}, kit::kTitleText.Sized(100));
  AddEffect(prize, {}, ManagerResource::vfxSparkles);
}

// The name and description of a pet, beside the chest. It is hidden twice, switched off and at
// zero alpha, because `Init` and `ShowButtonCollect` undo these at different times.
void AddPetCard(ChestReward& chest) {
  SceneObject& card = kit::Panel(chest.Object(), "Info", ui::Centre(600, 130).Sized(640, 420));
  card.SetActive(false);
  chest.cgInfo = Faded(card, 0);
  chest.textTitle = kit::Ribbon(card, "Name", ui::Top(0, -14).Sized(580, 140));
  chest.textDescription = kit::Label(card, "Description", ui::Inset(60, 90, 60, 56));
}

}  // namespace

ChestReward& BuildChestReward(SceneObject& parent) {
  SceneObject& root = parent.AddChild("ChestReward", ui::Fill());
  auto& chest = root.Add<ChestReward>();
  // Added first, to lie under everything else.
  chest.cgBg = AddDim(root);

  // Half the canvas and 220 more above the centre: 760 up on a canvas 1080 high. `OnStart` brings
  // it down from there.
  chest.goContent = root.AddChild("Content", ui::Centre(0, CanvasSize().y / 2 + 220));
  chest.cgContent = Faded(*chest.goContent, 1);
  chest.animatorChestReward = chest.goContent->AddChild("Chest").Add<Rig>("props/Chest"_rig);
  chest.animatorChestReward->Object().SetScale(1.1f);
  AddPrize(chest);
  AddPetCard(chest);

  chest.buttonCollect = kit::GreenButton(root, "ButtonCollect", ui::Centre(0, -440).Sized(440, 130),
                                         ScriptLocalization::Collect())
                            .OnPress(chest, &ChestReward::CollectNow);
  chest.buttonCollect->SetActive(false);
  // Starts at zero for `ShowButtonCollect` to fade in.
  chest.cgButtonCollect = Faded(*chest.buttonCollect, 0);
  return chest;
}

}  // namespace mirt
