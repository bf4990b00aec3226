/*
 * Couples a spring ring to an ordinary body. Each physics step passes the body's change of
 * velocity to the ring as a jolt, measures how much room each spoke has before a solid, and lets
 * the ring move within that. The ring never pushes back on the body: contact with the world goes
 * through the solid core, and the ring only shapes the outline.
 */
#include "engine/physics/soft_body.h"

#include <algorithm>

#include "engine/physics/queries.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

// The ring lies flat on whatever the core rests on, so this sets how much the blob sags.
constexpr float kCoreRadius = 0.8f;
// Only so near has the core landed, and the points beside it with it.
constexpr float kGroundedReach = 0.9f;
constexpr int kGroundedPoints = 2;

}  // namespace

void SoftBody::OnAttach() {
  centre_ = Object().Add<Body>(options_.body);
  skin_ = Object().Add<Collider>(ColliderOptions{.radius = options_.radius,
                                                 .isTrigger = true,
                                                 .layer = options_.skinLayer,
                                                 .tag = options_.tag});
  Object().Add<Collider>(ColliderOptions{
      .radius = options_.radius * kCoreRadius, .layer = options_.coreLayer, .tag = options_.tag});
}

void SoftBody::OnPhysicsStep() {
  const Vec2 velocity = centre_->Velocity();
  // `exchange` stores the new velocity and hands back the old one: slowing from 3 to 1 jolts the
  // ring by -2.
  ring_.Jolt(velocity - std::exchange(lastVelocity_, velocity));
  ring_.Step(kPhysicsStep, RoomAmong(LayersMeeting(options_.coreLayer)));
}

bool SoftBody::IsGrounded(LayerMask ground) const {
  const auto isResting = [](float room) { return room < kGroundedReach; };
  // With the core resting on a flat floor, a spoke pointing straight down finds about 0.8 and its
  // neighbours, 22.5 degrees off, 0.8 / cos 22.5 = 0.87, so all three count.
  return std::ranges::count_if(RoomAmong(ground), isResting) >= kGroundedPoints;
}

SpringRing::PerPoint SoftBody::RoomAmong(LayerMask layers) const {
  auto room = SpringRing::Filled(SpringRing::kMostReach);
  const Figure skin = skin_->WorldFigure();
  for (Collider* other : OverlapCircle(skin.centre, skin.radius * SpringRing::kMostReach, layers)) {
    // The blob's own core surrounds the centre and would leave every spoke a room of 0.
    if (other->IsTrigger() || other->GetBody() == centre_) continue;
    const Figure solid = other->WorldFigure();
    for (int i = 0; i < SpringRing::kPoints; ++i) {
      const auto distance = solid.RayDistance(skin.centre, SpringRing::Spoke(i));
      if (distance) room[i] = std::min(room[i], *distance / skin.radius);
    }
  }
  return room;
}

}  // namespace mirt
