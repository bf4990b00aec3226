/*
 * Shows a number that pops, rises and fades, reusing objects from one pool per style.
 * `ShowFloatingNumber` picks the look by style, takes an object, resets what the last use left
 * behind, and starts the tweens that end by returning it to the pool.
 */
#include "tank/effects/floating_number.h"

#include "core/resources/sorting_layers.h"
#include "core/state/ids.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "kit/style.h"
#include "tank/effects/pools.h"

namespace mirt {
namespace {

struct NumberLook {
  const char* pool;
  const char* sign;
  TextStyle text;
  Vec2 offset;  // from the point that it tells of
  float scatter = 0;
};

constexpr TextStyle Outlined(float size, Color fill, Color outline) {
  // The outline grows with the letters: size 56 gets about 6.2.
  return {
      .size = size, .color = fill, .outline = size / 9, .outlineColor = outline, .wraps = false};
}

// In the order of `NumberStyle`.
constexpr NumberLook kLooks[] = {
    {"Pool_NumberScore", "+", Outlined(40, Color::Rgb(0xeaffff), kit::kNavy), {0, 1}, 0.15f},
    {"Pool_NumberDamage", "", Outlined(56, kit::kGold, Color::Rgb(0x861629)), {0, 0.3f}, 0.5f},
};

constexpr float kRise = 0.8f;
constexpr float kSeconds = 1;
constexpr float kPopSeconds = 0.25f;
constexpr float kFadeDelay = 0.65f;
// The fade ends at 0.65 + 0.3 = 0.95 s, just before the rise ends at 1 s and the object goes back,
// so no number vanishes while still visible.
constexpr float kFadeSeconds = 0.3f;

SceneObject& BuildNumber(SceneObject& pool, const NumberLook& look) {
  SceneObject& object = pool.AddChild("Number");
  object.Add<Text>("", look.text).sorting = {SortingLayer::Effects, 1};
  return object;
}

}  // namespace

void ShowFloatingNumber(NumberStyle style, int number, Vec2 position) {
  const NumberLook& look = kLooks[ToInt(style)];
  // The builder may keep a reference to `look` because `kLooks` lives as long as the program.
  ObjectPool& pool = TankPool(
      look.pool, [&look](SceneObject& parent) -> auto& { return BuildNumber(parent, look); });
  SceneObject& object = pool.Take();
  Text& text = *object.Get<Text>();
  text.SetText(look.sign + std::to_string(number));

  const Vec2 start = position + look.offset + DecorationRandom().InUnitCircle() * look.scatter;
  object.SetPosition(start);
  // A reused object comes back at full size and faded out, so scale and colour must both be set
  // again before the tweens start.
  object.SetScale(0.3f);
  tween::Scale(object, 1, kPopSeconds).Curve(Ease::OutBack);
  text.color = kWhite;
  tween::Fade(text, 0, kFadeSeconds).Delay(kFadeDelay);
  tween::MoveY(object, start.y + kRise, kSeconds)
      .Curve(Ease::OutQuad)
      .Then({pool, object, [&pool, &object] { pool.Return(object); }});
}

}  // namespace mirt
