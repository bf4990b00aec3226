/*
 * Makes the surfaces of a screen and the small signs with words on them. All of them start from
 * `Plate` with a sprite of the kit, and those with words add a `Label` inset from the plate's
 * edges and return it, so that the caller can change the text. Sizes that depend on the plate are
 * read once, when the piece is made, so the place or the parent must have its size by then.
 */
#include "kit/panels.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/place.h"
#include "kit/basics.h"
#include "kit/tone_art.h"

namespace mirt::kit {
namespace {

constexpr Vec2 kRibbonSize{720, 140};
constexpr float kWidestTitle = 900;
// Leaves the corners of a panel free for the close cross.
constexpr float kTitleClearance = 95;

}  // namespace

SceneObject& Panel(SceneObject& parent, std::string name, const Placement& place) {
  SceneObject& panel = Plate(parent, std::move(name), place, "kit/Panel"_sprite).Object();
  panel.Add<ui::Blocker>();
  return panel;
}

Text& Title(SceneObject& panel, std::string text) {
  // A panel of 1000 gets a ribbon of 810, and one of 1200 would get 1010 but stops at 900.
  const float width = std::min(panel.GetRect().Size().x - 2 * kTitleClearance, kWidestTitle);
  return Ribbon(panel, "Title", ui::Top(0, -14).Sized(width, kRibbonSize.y), std::move(text));
}

Text& Ribbon(SceneObject& parent, std::string name, const Placement& place, std::string text) {
  auto& ribbon = Plate(parent, std::move(name), OrSized(place, kRibbonSize), "kit/Ribbon"_sprite);
  // The bottom inset is 28 more than the top one, which lifts the middle of the words by 14, onto
  // the band of the ribbon.
  return Label(ribbon.Object(), "Text", ui::Inset(84, 4, 84, 32), std::move(text),
               OutlinedIn(Tone::Orange, kTitleText.Sized(60)));
}

// Makes an object, unlike `ui::Inset`, which gives a placement. Inside this namespace the prefix
// tells them apart.
SceneObject& Inset(SceneObject& parent, std::string name, const Placement& place) {
  return Plate(parent, std::move(name), place, "kit/Inset"_sprite).Object();
}

SceneObject& Card(SceneObject& parent, std::string name, const Placement& place) {
  return Plate(parent, std::move(name), place, "kit/Card"_sprite).Object();
}

SceneObject& Glass(SceneObject& parent, std::string name, const Placement& place) {
  return Plate(parent, std::move(name), place, "kit/Glass"_sprite).Object();
}

Text& SpeechBubble(SceneObject& parent, std::string name, const Placement& place, Tail tail) {
  struct TailPose {
    Vec2 anchor;
    float degrees;
  };
  // Indexed by the value of `Tail`, so the order must be that of the enum. The anchor is the point
  // of the bubble's edge where the tail sits, in fractions of its size.
  static constexpr TailPose kPoses[] = {{{0, 0.45f}, -90}, {{1, 0.45f}, 90}, {{0.5f, 0}, 0}};
  const TailPose& pose = kPoses[static_cast<int>(tail)];

  SceneObject& bubble = Plate(parent, std::move(name), place, "kit/Speech"_sprite).Object();
  auto& tip = Plate(bubble, "Tail", ui::Anchored(pose.anchor), "kit/SpeechTail"_sprite).Object();
  tip.SetRotation(pose.degrees);
  if (tail == Tail::Right) tip.SetScale({-1, 1});
  return Label(bubble, "Text", ui::Inset(40, 24, 40, 24));
}

Text& Pill(SceneObject& parent, std::string name, const Placement& place, std::string text,
           Tone tone) {
  auto& pill = Plate(parent, std::move(name), OrSized(place, {160, 52}), ArtOf(tone).pill).Object();
  // A pill 52 high gets text of 31.2, unless the style's smallest size is larger.
  const float size = std::max(pill.GetRect().Size().y * 0.6f, kNumberText.smallestSize);
  // The negative insets make the label 14 higher than the pill, 66 for 52, so that a line with its
  // outline has room.
  return Label(pill, "Text", ui::Inset(12, -8, 12, -6), std::move(text),
               OutlinedIn(tone, kNumberText.Sized(size)));
}

// Fills in its own usual size first, so that the one in `Pill` never applies. The label is then
// placed again without side margins: they would leave only 32 of a width of 56.
Text& Badge(SceneObject& parent, std::string name, const Placement& place, std::string text,
            Tone tone) {
  Text& label = Pill(parent, std::move(name), OrSized(place, {56, 56}), std::move(text), tone);
  label.Object().GetRect().Place(ui::Inset(0, -8, 0, -6));
  return label;
}

Text& Counter(SceneObject& parent, std::string name, const Placement& place, Icon icon) {
  SceneObject& counter = Glass(parent, std::move(name), OrSized(place, {280, 68}));
  // The icon is higher than its plate and stands out above and below: 88.4 on a counter of 68. The
  // text's left inset follows from the same side, here about 62.
  const float side = counter.GetRect().Size().y * 1.3f;
  Picture(counter, "Icon", ui::Left(side * 0.2f).Sized(side, side), icon);
  return Label(counter, "Text", ui::Inset(side * 0.7f, -4, 22, -4), {}, kNumberText);
}

}  // namespace mirt::kit
