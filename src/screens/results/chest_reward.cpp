/*
 * Runs the chest from its fall to the result screen. `OnStart` drops it and calls `action` on
 * landing, `Init` puts in the prize of the current level, and `Open` and `ShowButtonCollect` are
 * the later steps. Collecting pays the diamonds, fades the parts out and shows the stage's result.
 * What is in the chest is read from `ManagerGame`'s level data, so that must stay loaded until the
 * payment.
 */
#include "screens/results/chest_reward.h"

#include "core/audio/sound.h"
#include "core/persistence/reward_owed.h"
#include "core/state/cs_pets.h"
#include "core/state/cs_screen.h"
#include "core/state/table_records.h"
#include "core/utils/delay.h"
#include "creatures/pets/pet_display.h"
#include "engine/animation/rig.h"
#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/group.h"
#include "screens/hud/ornaments.h"
#include "screens/results/result_rules.h"
#include "screens/results/results.h"
#include "screens/results/winnings.h"
#include "tank/level/manager_game.h"
#include "tank/rules/displays.h"

namespace mirt {
namespace {

constexpr float kDropSeconds = 2;
constexpr float kFirstBounceSeconds = 0.775f;
constexpr float kLandingY = -1.4f * kPixelsPerUnit;
constexpr float kLidUpSeconds = 1.16f;
// How far into the "open" clip the lid is up; `Opening` starts the clip that much early.
constexpr float kLidUpInClip = 0.43f;
constexpr float kEagerness = 2.2f;  // how much faster it hops just before it opens
constexpr float kRiseSeconds = 0.6f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kPetScale = 2.7f;

const M_LevelData& Level() { return *ManagerGame::instance->levelData; }

// Owed since the win.
void PayDiamonds() {
  if (!HoldsDiamonds(Level())) return;
  UtilsMirt::PayOwedDiamonds(Level().rewardQuantity);
  UtilsMirt::UpdateBarMoneyYellowUI(true);
}

}  // namespace

void ChestReward::OnStart() {
  DoDelay(*this, kFirstBounceSeconds, [] {
    StopMusic(true);
    PlaySound(acSound_LevelPreComplete);
  });
  tween::Fade(*cgBg, CS::ALPHA_BG_POPUP, kFadeSeconds);
  // `action` has to be set before the fall ends, two seconds after the start.
  tween::MoveLocalY(*goContent, kLandingY, kDropSeconds).Curve(Ease::OutBounce).Then(*this, [this] {
    action();
  });
}

void ChestReward::Init() {
  const E_PetId pet = Level().rewardPetId;
  // A pet comes first; diamonds are looked at when no card is found for the id. With neither, the
  // chest shows no prize.
  if (const M_PetData* card = CS::DATA_PET.Find(pet)) {
    UtilsMirt::CreatePetStatic(pet, *content, kPetScale);
    // The card is on but still transparent. `ShowButtonCollect` fades it in, and without a pet it
    // stays switched off.
    cgInfo->Object().SetActive(true);
    textTitle->SetText(card->name);
    textDescription->SetText(card->description);
  } else if (HoldsDiamonds(Level())) {
    textQuantity->SetText("x" + std::to_string(Level().rewardQuantity));
    goDiamond->SetActive(true);
  }
}

void ChestReward::Open() { StartRoutine(Opening()); }

Routine ChestReward::Opening() {
  Rig& chest = *animatorChestReward;
  chest.Loop("idle", kEagerness);
  // 1.16 - 0.43 = 0.73 s of hopping, then 0.43 s of the clip, so the lid is up 1.16 s after the
  // call.
  co_await Seconds(kLidUpSeconds - kLidUpInClip);
  chest.PlayOnce("open");
  co_await Seconds(kLidUpInClip);

  // The builder's place for the prize is where it should end, so it is read before the prize is
  // put back at the chest.
  const float height = goPrize->LocalPosition().y;
  goPrize->SetLocalPosition({});
  tween::MoveLocalY(*goPrize, height, kRiseSeconds).Curve(Ease::OutBack);
  PopIn(*goPrize, kRiseSeconds);
  // "opened" must wait for the clip's end, or it would cut the lid's movement short.
  co_await Until([&chest] { return chest.IsFinished(); });
  chest.Loop("opened");
}

void ChestReward::ShowButtonCollect() {
  // Switched on before the fade, as the builder left the button both off and transparent.
  buttonCollect->SetActive(true);
  tween::Fade(*cgInfo, 1, kFadeSeconds);
  tween::Fade(*cgButtonCollect, 1, kFadeSeconds);
}

void ChestReward::CollectNow() {
  PlayClick();
  // Further presses during the fade still click, but neither pay nor start the result again.
  if (std::exchange(isDone, true)) return;
  PayDiamonds();
  for (ui::Group* part : {cgButtonCollect.Get(), cgInfo.Get(), cgContent.Get()}) {
    tween::Fade(*part, 0, kFadeSeconds);
  }
  // All the fades take equally long, so the result comes when the other parts are gone too.
  tween::Fade(*cgBg, 0, kFadeSeconds).Then(*this, &ChestReward::ShowResult);
}

// The win itself is stored already, so its rewards must not go with the window.
void ChestReward::OnQuit() { Winnings::OfRun().Settle(); }

void ChestReward::ShowResult() {
  ManagerGame::instance->HideContentUnderlying();
  UtilsMirt::ShowStageComplete();
  // Switched off last, once the result is up.
  Object().SetActive(false);
}

}  // namespace mirt
