/*
 * Flies pictures over the HUD, either something collected on its way to a goal or a comet in the
 * finale. Both make a copy of a sprite, move it with Fly and destroy it themselves. Only
 * AnimateItem reports back, through onArrival at the end of its flight.
 */
#include "match3/goals/animate_items.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "match3/look/art.h"
#include "match3/look/effects.h"

namespace mirt::match3 {
namespace {

constexpr float kFlightLength = 0.5f;
constexpr float kSlowestFlight = 0.4f;
constexpr float kFastestFlight = 0.6f;
constexpr float kArrivalScale = 0.7f;
constexpr float kTrailSwerve = 2.5f;

// Along a curve that passes the halfway point displaced by `swerve`.
Tween Fly(SpriteView& view, Vec2 to, Vec2 swerve, float seconds) {
  const Vec2 from = view.Object().Position();
  return tween::Value(view, 0, 1, seconds, [&view, from, to, swerve](float t) {
    // The factor is 0 at both ends and 1 halfway, so the swerve never moves the start or the goal.
    // At t = 0.25 it is 0.75.
    view.Object().SetPosition(Lerp(from, to, t) + swerve * (4 * t * (1 - t)));
  });
}

}  // namespace

void AnimateItem(Sprite picture, Vec2 from, Vec2 to, Action onArrival) {
  // The cascade waits for it, so its speed is part of the rules.
  const float seconds = kFlightLength / RulesRandom().Float(kSlowestFlight, kFastestFlight);
  SpriteView& view = MakeCopy(picture, from, kOverHudSorting);
  SceneObject& object = view.Object();
  object.SetScale(1.15f);
  // Dividing by the picture's height evens out sprites of different sizes on arrival.
  tween::Scale(object, kArrivalScale / view.SizeInUnits().y, seconds).Curve(Ease::InQuad);
  // The swerve is only for show, so it draws from DecorationRandom and leaves the sequence of
  // RulesRandom alone.
  Fly(view, to, {0, DecorationRandom().Float(-2, 0.5f)}, seconds)
      .Curve(Ease::InOutQuad)
      .Then(view, [&view, to, onArrival] {
        ShowEffect("match3/Collect"_effect, to, kWhite, kOverHudSorting);
        view.Object().Destroy();
        onArrival();
      });
}

void ShowWinTrail(Vec2 from, Vec2 to) {
  SpriteView& view = MakeCopy("icons/Star"_sprite, from, kOverHudSorting);
  SceneObject& object = view.Object();
  object.SetScale(0.5f);
  AddTrail(object, "match3/WinTrail"_effect, kOverHudSorting);
  tween::Rotate(object, 360, kTrailSeconds);
  const Vec2 swerve{DecorationRandom().Float(-kTrailSwerve, kTrailSwerve),
                    DecorationRandom().Float(-kTrailSwerve, kTrailSwerve)};
  // Only the star is hidden on arrival. Its object stays for another 5 seconds, because the trail
  // hangs on it.
  Fly(view, to, swerve, kTrailSeconds).Then(view, [&view] { view.SetEnabled(false); });
  tween::After(view, kTrailSeconds + kTrailLingerSeconds, [&view] { view.Object().Destroy(); });
}

}  // namespace mirt::match3
