/*
 * Holds what hunters share: the test for a fish worth chasing, the claim that lets one hunter
 * alone swallow it, and the bubble that shows what a newcomer eats. The first two meet in the
 * saved isCollected flag, which Swallow raises and IsWorthChasing refuses.
 */
#include "creatures/fish/prey.h"

#include "core/state/cs_tank.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/fish.h"

namespace mirt {
namespace {

constexpr float kHintSeconds = 15;
constexpr float kHintShrinkSeconds = 0.3f;
constexpr float kHintScale = 1.25f;
constexpr float kHintHeight = 2.5f;
constexpr float kJellyHintHeight = 1.7f;  // its origin is its centre, not its belly
constexpr float kNameHeight = 0.8f;
constexpr Vec2 kCloudOffset{0.5f, 0.35f};  // so that its tail ends above the head
constexpr float kGlowBrightness = 2;
constexpr float kGlowSeconds = 0.5f;

float HintHeight(const Fish& hunter) {
  // A Jelly bought for the virtual tank gets 1.7 + 0.8 = 2.5, which leaves room for its name.
  const float height = hunter.fishType == E_FishId::Jelly ? kJellyHintHeight : kHintHeight;
  return hunter.mFishSaved->isBoughtForVTTank ? height + kNameHeight : height;
}

}  // namespace

bool IsWorthChasing(const Fish* prey, E_FishChildId size) {
  if (!prey || prey->Object().IsDoomed()) return false;
  const M_EntitySaved& saved = *prey->mEntitySaved;
  return !saved.isDead && !saved.isSpawning && !saved.isCollected && !saved.isBeingSwallowed &&
         prey->fishChildId == size;
}

bool Swallow(Fish* prey) {
  // The exchange raises the flag and returns its old value in one go, so a second call for the
  // same fish finds true and fails. The null and doomed tests must stay in front, since they guard
  // the dereference.
  if (!prey || prey->Object().IsDoomed() || std::exchange(prey->mEntitySaved->isCollected, true))
    return false;
  prey->DestroyManually();
  return true;
}

void ShowPreyHint(Fish& hunter, const Victim& victim, int& count) {
  if (count >= CS::COUNT_GUIDE_VICTIM) return;
  ++count;

  SceneObject& hint = hunter.Object().AddChild("PreyHint");
  hint.SetLocalPosition({0, HintHeight(hunter)});
  hint.SetScale(kHintScale);
  SceneObject& cloud = hint.AddChild("Cloud");
  cloud.SetLocalPosition(kCloudOffset);
  cloud.Add<SpriteView>("items/HintBubble"_sprite);
  SceneObject& content = cloud.AddChild("Victim");
  content.SetScale(victim.scale);
  auto& picture = content.Add<SpriteView>(victim.picture);
  if (victim.glows)
    tween::Field(picture, picture.look.brightness, kGlowBrightness, kGlowSeconds).PingPong();

  // Cloud and picture are children of the hint, so they shrink and go with it, 15.3 seconds after
  // it appeared.
  tween::Scale(hint, 0, kHintShrinkSeconds).Delay(kHintSeconds).Then(hint, &SceneObject::Destroy);
}

}  // namespace mirt
