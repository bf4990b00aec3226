/*
 * Builds the popup that teaches the game in four illustrated cards. Each entry of kLessons gives a
 * card its heading, text, colour and a function that draws its picture, and AddLesson supplies the
 * frame around them. The play button runs the action that is set on the guide after it has been
 * built.
 */
#include <fmt/core.h>

#include "core/localization/localize.h"
#include "core/resources/effects.h"
#include "core/resources/sprites.h"
#include "engine/animation/particles.h"
#include "kit/kit.h"
#include "screens/menu/popup_guide.h"
#include "screens/menu/scenery.h"

namespace mirt {
namespace {

// Its fingertip is on the point.
void AddHand(SceneObject& picture, float x, float y) {
  // The pivot lies 20% from the left and 85% up the image, where the finger ends, so x and y place
  // the fingertip and not the middle of the hand.
  kit::Picture(picture, "Hand", ui::Centre(x, y).Sized(130, 130).Pivoted(0.2f, 0.85f),
               ManagerResource::spriteHand);
}

void DrawFeeding(SceneObject& picture) {
  kit::Picture(picture, "Pellet", ui::Centre(-76, 110).Sized(70, 70), "items/Food1"_sprite);
  AddCreature(picture, "Fish", ui::Centre(66, -20).Sized(170, 130), "fish/Guppy"_rig, "swim");
  // The fingertip lies 6 to the right of the pellet's centre and 14 above it; moving the pellet
  // means moving this point too.
  AddHand(picture, -70, 124);
  Enliven(picture, "feed");
}

void DrawCollecting(SceneObject& picture) {
  kit::Picture(picture, "Coin", ui::Centre(0, -34).Sized(120, 120), "items/Coin2"_sprite);
  AddCreature(picture, "Fish", ui::Centre(0, 84).Sized(190, 140), "fish/Guppy"_rig, "swim");
  AddHand(picture, 10, -40);
  Enliven(picture, "collect");
}

void DrawShooting(SceneObject& picture) {
  AddCreature(picture, "Monster", ui::Centre(-6, 30).Sized(270, 250), RigOfBoss(E_BossId::One),
              "idle");
  // The burst has the same centre as the fingertip below, so the tap and the hit fall on one spot
  // of the monster.
  kit::Picture(picture, "Hit", ui::Centre(30, 0).Sized(130, 130), "fx/Burst"_sprite).color =
      kit::kGold;
  AddHand(picture, 30, 0);
  // This text is looked up once, while the popup is built, and not passed through Localize like
  // the headings.
  kit::Pill(picture, "From", ui::Bottom(0, 36).Sized(300, 48), ScriptLocalization::From_level_1_4(),
            kit::Tone::Red);
  Enliven(picture, "shoot");
}

void DrawWinning(SceneObject& picture) {
  SceneObject& shine = picture.AddChild("Shine");
  shine.SetScale(0.7f);
  shine.Add<Particles>(ManagerResource::vfxShine);
  // The parts share one square of 210 and each fills it, so their images overlay to form a whole
  // chest. As a group of their own they can be enlivened together, while the shine behind stays
  // out of it.
  SceneObject& chest = picture.AddChild("Chest", ui::Centre().Sized(210, 210));
  for (int parts = 0; const Sprite sprite : ManagerResource::spritesKey)
    kit::Picture(chest, fmt::format("Part{}", parts++), ui::Fill(), sprite);
  Enliven(chest, "win");
}

// What differs between the cards. The drawing function gets an empty layer that fills the tank,
// and places its objects from the centre.
struct Lesson {
  Term heading;
  Term text;
  kit::Tone tone;
  void (*draw)(SceneObject& picture);
};

constexpr Lesson kLessons[] = {
    {ScriptLocalization::FEED, ScriptLocalization::Fish_is_hungry_every_8_seconds, kit::Tone::Green,
     DrawFeeding},
    {Term{"guide_collect"}, ScriptLocalization::Coins_are_used_to_buy_food__fish__and_more___,
     kit::Tone::Orange, DrawCollecting},
    {ScriptLocalization::SHOOT, ScriptLocalization::Tap_to_shoot_the_monster, kit::Tone::Red,
     DrawShooting},
    {Term{"guide_win"}, ScriptLocalization::Buy_3_chest_parts_to_complete_a_level, kit::Tone::Blue,
     DrawWinning},
};

void AddLesson(SceneObject& row, const Lesson& lesson) {
  SceneObject& card = row.AddChild("Lesson", ui::Centre().Sized(384, 600));
  // The tank covers 26 to 446 below the card's top, while the heading ends at 64, so the heading
  // overlaps the tank's upper edge.
  SceneObject& water = AddFramedSeascape(card, "Tank", ui::Top(0, -236).Sized(384, 420), 0);
  lesson.draw(water.AddChild("Picture", ui::Fill()));
  Localize(kit::Pill(card, "Heading", ui::Top(0, -30).Sized(280, 68), {}, lesson.tone),
           lesson.heading);
  Localize(kit::Label(card, "Text", ui::BottomBand(72, 150, 8), {},
                      kit::kPanelText.Sized(36).Aligned(Align::Centre, VerticalAlign::Top)),
           lesson.text);
}

}  // namespace

PopupGuide& BuildPopupGuideGameplay(SceneObject& parent) {
  const auto frame = kit::PopupFrame(parent, "PopupGuideGameplay",
                                     {.size = {1740, 900}, .motion = kShowcaseMotion});
  auto& guide = frame.root.Add<PopupGuide>();
  guide.popup = frame.popup;
  Localize(kit::Title(frame.panel), ScriptLocalization::HOW_TO_PLAY);
  // The guide binds nothing to this button, so its action runs only through the play button.
  kit::CloseButton(frame.panel);
  // Four cards of 384 with three gaps of 24 take 1608 of the panel's 1740, so a fifth would not
  // fit at this size.
  SceneObject& row = kit::Row(frame.panel, "Lessons", ui::TopBand(-394, 600), 24);
  for (const Lesson& lesson : kLessons) AddLesson(row, lesson);
  Localize(kit::GreenButton(frame.panel, "ButtonPlay", ui::Bottom(0, 122).Sized(420, 128)),
           ScriptLocalization::PLAY)
      .OnPress(guide, &PopupGuide::ActionButtonOk);
  return guide;
}

}  // namespace mirt
