#include <algorithm>

#include "engine/animation/tween.h"
#include "kit/kit.h"
#include "screens/hud/guide_gun.h"
#include "screens/hud/ornaments.h"

namespace mirt {
namespace {

constexpr Vec2 kWordsSize{600, 170};
constexpr Vec2 kWordsBesideSlot{590, 60};
constexpr float kWordsBelowSlot = -125;  // clear of the top row
// Above the screen's bottom: the band where the tips of play show, which the words keep clear of.
constexpr float kTipsBandTop = 120;
constexpr float kHandPointsAt = 128;  // degrees, as it is drawn
constexpr float kBeatSeconds = 0.5f;

SceneObject& AddHint(SceneObject& guide, std::string name, const Placement& place) {
  SceneObject& hint = guide.AddChild(std::move(name), place);
  hint.SetActive(false);
  return hint;
}

SceneObject& AddHand(SceneObject& hint, Vec2 fingertip) {
  const Placement place = ui::Centre(fingertip.x, fingertip.y).Pivoted(0.124f, 0.943f);
  return kit::Picture(hint, "Hand", place, "items/Hand"_sprite).Object();
}

// It jabs at the hint's origin, in that direction, from a little way off.
void AddPointingHand(SceneObject& hint, float degrees, float distance) {
  SceneObject& hand = AddHand(hint, Direction(degrees) * -distance);
  hand.SetRotation(degrees - kHandPointsAt);
  Bob(hand, Direction(degrees) * -28.0f, kBeatSeconds);
}

Text& AddWords(SceneObject& hint, Vec2 at, kit::Tail tail) {
  return kit::SpeechBubble(hint, "Words", ui::Centre(at.x, at.y).Sized(kWordsSize.x, kWordsSize.y),
                           tail);
}

}  // namespace

GuideGun& BuildGuideGun(SceneObject& parent, const Placement& gunSwitch) {
  SceneObject& root = parent.AddChild("GuideGun", ui::Fill());
  auto& guide = root.Add<GuideGun>();
  guide.cgHints = root.Add<ui::Group>();

  guide.goGuideChest = AddHint(root, "GuideSlot", ui::Left());
  AddPointingHand(*guide.goGuideChest, 180, 56);
  guide.textGuideChest = AddWords(*guide.goGuideChest, kWordsBesideSlot, kit::Tail::Left);

  guide.goGuideEnableGun = AddHint(root, "GuideSwitch", gunSwitch);
  AddPointingHand(*guide.goGuideEnableGun, -50, 70);
  guide.textGuideEnableDisableGun = AddWords(*guide.goGuideEnableGun, {-200, 340}, kit::Tail::Down);

  guide.goGuideTapAnywhere = AddHint(root, "GuideTapAnywhere", ui::Centre(0, 40));
  auto& sights = kit::Picture(*guide.goGuideTapAnywhere, "Sights", {}, "hud/Sights"_sprite);
  tween::Scale(sights.Object(), 0.7f, kBeatSeconds).Curve(Ease::InOutSine).PingPong();
  tween::Scale(AddHand(*guide.goGuideTapAnywhere, {}), 1.18f, kBeatSeconds)
      .Curve(Ease::InOutSine)
      .PingPong();
  return guide;
}

void GuideGun::PointAt(const SceneObject& slot, bool isUpsideDown) {
  // At the slot's middle, also while a pulse has moved its pivot towards an edge.
  const Rect* rect = slot.FindRect();
  goGuideChest->SetPosition(rect ? slot.ToWorld().Point(rect->LocalBox().Centre())
                                 : slot.Position());
  // Beside the lowest slot the words rise over the tips along the bottom, as beside the top one
  // they drop below the top row.
  const float aboveBottom =
      goGuideChest->LocalPosition().y - goGuideChest->Parent()->FindRect()->LocalBox().min.y;
  const float lowest = kTipsBandTop + kWordsSize.y / 2 - aboveBottom;
  textGuideChest->Object().Parent()->GetRect().SetAnchoredPosition(
      {kWordsBesideSlot.x, std::max(isUpsideDown ? kWordsBelowSlot : kWordsBesideSlot.y, lowest)});
}

}  // namespace mirt
