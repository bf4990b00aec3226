/*
 * Builds the popup that introduces the Zen mode: a small living tank on the left, and the
 * explanation with two pieces of advice on the right. It uses the same PopupGuide component as the
 * other guides, which runs the caller's action and closes.
 */
#include "core/fx/ambience.h"
#include "core/localization/localize.h"
#include "engine/animation/rig.h"
#include "kit/kit.h"
#include "screens/menu/mode_unlocks.h"
#include "screens/menu/popup_guide.h"
#include "screens/menu/scenery.h"

namespace mirt {
namespace {

// Every value is set here, so that the popup comes up more gently: after a delay of 0.4 the panel
// takes 0.6 to arrive, while the dimming takes 0.8.
constexpr kit::PopupMotion kCalmMotion{.dim = 0.6f, .dimIn = 0.8f, .delay = 0.4f, .panelIn = 0.6f};

void AddTank(SceneObject& panel) {
  SceneObject& water = AddFramedSeascape(panel, "Tank", ui::Left(360, -16).Sized(600, 620), 3);
  // Bubbles and motes only, with the rays turned off. It is added before the fish, so they come
  // after it in the tank.
  BuildAmbience(water, {.rays = 0, .bubbles = 6, .motes = 6});
  AddCreature(water, "Fish", ui::Centre(110, 150).Sized(230, 190), "fish/Guppy_Witch"_rig, "swim");
  // This fish is mirrored to face the other way from its neighbours. The flip is put on the parent
  // of the rig's object, so the scale of the rig's own object is left alone.
  AddCreature(water, "Fish", ui::Centre(-120, 20).Sized(240, 200), "fish/Carnivore_Pirate"_rig,
              "swim")
      .Object()
      .Parent()
      ->SetScale({-1, 1});
  AddCreature(water, "Fish", ui::Centre(120, -110).Sized(200, 170), "fish/Guppy_Sunflower"_rig,
              "swim");
}

void AddAdvice(SceneObject& panel, float y, Sprite icon, Term text) {
  SceneObject& card = kit::Card(panel, "Advice", ui::Right(-440, y).Sized(750, 124));
  kit::Picture(card, "Icon", ui::Left(68, 2).Sized(96, 96), icon);
  Localize(kit::Label(card, "Text", ui::Inset(132, 6, 20, 12), {},
                      kit::kPanelText.Sized(34).Aligned(Align::Left)),
           text);
}

}  // namespace

PopupGuide& BuildPopupGuideZen(SceneObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "PopupGuideZen", {.size = {1510, 800}, .motion = kCalmMotion});
  auto& guide = frame.root.Add<PopupGuide>();
  guide.popup = frame.popup;
  Localize(kit::Title(frame.panel), kZenUnlock.name);
  AddTank(frame.panel);
  Localize(kit::Label(frame.panel, "Text", ui::Right(-440, 190).Sized(740, 210), {},
                      kit::kPanelText.Sized(36)),
           ScriptLocalization::This_is_a_relaxing_mode__All_purchased_fish_from__);
  // The two cards are 124 high and 136 apart, which leaves a gap of 12. The first reaches up to
  // 74, just under the text above, which ends at 85.
  AddAdvice(frame.panel, 12, "icons/Shop"_sprite, ScriptLocalization::aTap_shop_to_buy);
  AddAdvice(frame.panel, -124, "items/SlotFoodQuantity"_sprite,
            ScriptLocalization::aFeed_fish_3_times);
  // There is no close button, so the back key is tied to this one: leaving by either way runs the
  // action as well.
  Localize(kit::GreenButton(frame.panel, "ButtonOk", ui::BottomRight(-440, 124)),
           ScriptLocalization::OK)
      .OnPress(guide, &PopupGuide::ActionButtonOk)
      .OnBackKey();
  return guide;
}

}  // namespace mirt
