/*
 * Draws the poster that is shared for either reward, and builds the popup that offers the rare
 * pet. DrawSharePicture puts up a temporary full-screen poster, captures the screen and takes the
 * poster down again within the one call. BuildPopupShareReward fills a popup frame and binds its
 * two buttons to the component on the frame's root. The rare pet's poster and the popup both draw
 * kRarePetRig, so what is shared matches what is offered.
 */
#include "core/localization/localize.h"
#include "core/resources/effects.h"
#include "core/resources/sorting_layers.h"
#include "core/state/cs_pets.h"
#include "engine/animation/particles.h"
#include "engine/scene/scene.h"
#include "engine/window/capture.h"
#include "kit/kit.h"
#include "screens/dialogs/mermaid.h"
#include "screens/menu/popup_guide.h"
#include "screens/menu/scenery.h"
#include "screens/menu/share_rewards.h"

namespace mirt {
namespace {

void AddFish(SceneObject& poster, Vec2 position, float width, RigName rig) {
  // The width serves as the height too, so a creature gets a square place.
  AddCreature(poster, "Fish", ui::Centre(position.x, position.y).Sized(width, width), rig, "swim");
}

void AddRays(SceneObject& poster, Vec2 position) {
  kit::Picture(poster, "Rays", ui::Centre(position.x, position.y).Sized(1100, 1100),
               "fx/Rays"_sprite)
      .color = kit::kGold.WithAlpha(0.7f);
}

// A Goldie grows up, and pays.
void DrawGrowth(SceneObject& poster) {
  // The rays go in first, to lie behind the fish, and centre near the largest one. The same rig at
  // widths 160, 260 and 480 reads as one fish growing.
  AddRays(poster, {380, -110});
  AddFish(poster, {-230, -250}, 160, "fish/Guppy"_rig);
  AddFish(poster, {-10, -170}, 260, "fish/Guppy"_rig);
  AddFish(poster, {380, -90}, 480, "fish/Guppy"_rig);
  kit::Picture(poster, "Coin", ui::Centre(230, -370).Sized(170, 170), "items/Coin2"_sprite);
  kit::Picture(poster, "Gem", ui::Centre(470, -390).Sized(170, 170), "items/Gem1"_sprite);
  kit::Picture(poster, "Diamond", ui::Centre(680, -290).Sized(150, 150), "items/Diamond"_sprite);
}

void DrawRarePet(SceneObject& poster) {
  AddRays(poster, {230, -150});
  AddFish(poster, {230, -150}, 500, kRarePetRig);
  AddFish(poster, {680, 0}, 220, "fish/Guppy"_rig);
  AddFish(poster, {660, -320}, 260, "fish/Mom"_rig);
}

SceneObject& BuildPoster(SceneObject& parent, ShareReward reward) {
  SceneObject& poster = kit::Screen(parent, "Poster", {SortingLayer::Transition, 1});
  const bool isBoost = reward == ShareReward::BoostGrow;
  // Anything but BoostGrow gets the rare pet's look, so a third reward would need its own choice
  // of backdrop and drawing.
  kit::Backdrop(poster, isBoost ? "title/Backdrop"_sprite : "selector/Backdrop"_sprite);
  (isBoost ? DrawGrowth : DrawRarePet)(poster);
  BuildMermaid(poster, ui::Centre(-560, -480), E_AnimationState::Intro);
  kit::Picture(poster, "Logo", ui::Centre(-390, 340), "title/LogoMirt"_sprite);
  kit::Picture(poster, "Logo", ui::Centre(350, 340), "title/LogoBrask"_sprite);
  return poster;
}

}  // namespace

std::string DrawSharePicture(ShareReward reward) {
  // CaptureScreen is told of no object and takes the screen as it is, so the poster has to stand
  // before the call and goes right after it, whether or not a picture came back.
  SceneObject& poster = Instantiate(BuildPoster, SceneRoot(), reward);
  const std::optional<Bitmap> picture = CaptureScreen();
  poster.Destroy();
  return picture ? EncodePng(*picture) : std::string();
}

PopupShareReward& BuildPopupShareReward(SceneObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "PopupShareReward", {.size = {1400, 800}, .motion = kShowcaseMotion});
  auto& offer = frame.root.Add<PopupShareReward>();
  offer.popup = frame.popup;
  Localize(kit::Title(frame.panel), ScriptLocalization::aSpecial_offer);
  kit::CloseButton(frame.panel);
  Localize(kit::Label(frame.panel, "Offer", ui::TopBand(-134, 70, 70), {}, kit::kHeadingText),
           ScriptLocalization::aShare_on_Facebook_to_unlock_rare_pet);

  SceneObject& water =
      AddFramedSeascape(frame.panel, "Tank", ui::Left(330, -66).Sized(540, 540), 4);
  water.AddChild("Shine").Add<Particles>(ManagerResource::vfxShine);
  AddCreature(water, "Pet", ui::Centre(0, 10).Sized(340, 340), kRarePetRig, "swim");
  // The pill hangs on the water's parent, the frame, and so is a sibling of the water and not a
  // part of it.
  Localize(kit::Pill(*water.Parent(), "Rare", ui::Bottom(0, 24).Sized(260, 64), {}, kit::Tone::Red),
           ScriptLocalization::RARE);

  // Name and description come from the pet table, but the picture comes from kRarePetRig. To offer
  // another pet, change both.
  const M_PetData& pet = CS::DATA_PET.At(E_PetId::AttackPopOutXtra);
  SceneObject& card = kit::Card(frame.panel, "Card", ui::Right(-420, 12).Sized(710, 376));
  kit::Label(card, "PetName", ui::TopBand(-68, 80, 30), pet.name,
             kit::kHeadingText.Sized(60).Colored(kit::kRed));
  kit::Label(card, "PetDescription", ui::Inset(40, 116, 40, 36), pet.description);
  // The two buttons are 340 wide and stand 368 apart (604 - 236), which leaves a gap of 28.
  kit::BlueButton(frame.panel, "ButtonFB", ui::BottomRight(-604, 130).Sized(340, 112), "Facebook")
      .OnPress(offer, &PopupShareReward::ActionButtonFB);
  kit::GreenButton(frame.panel, "ButtonX", ui::BottomRight(-236, 130).Sized(340, 112),
                   "X (Twitter)")
      .OnPress(offer, &PopupShareReward::ActionButtonX);
  return offer;
}

}  // namespace mirt
