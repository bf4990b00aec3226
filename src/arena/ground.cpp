#include "arena/ground.h"

#include "core/utils/random.h"
#include "engine/scene/scene_object.h"

namespace mirt::TollwickGame {
namespace {

constexpr Vec2 kTilt{1, 0.8f};
// Where the ground's origin lies in the world, so that the limits fit the ring of stones.
constexpr Vec2 kOrigin{0, -2.4f};

}  // namespace

Vec2 GroundToWorld(Vec2 ground) { return kOrigin + ground * kTilt; }

Vec2 WorldToGround(Vec2 world) { return (world - kOrigin) / kTilt; }

Vec2 RandomGroundPoint() {
  const auto& [min, max] = gameAreaLimits;
  return UtilsMirt::RandomPosition(min.x, max.x, max.y, min.y);
}

void Figure::SetGround(Vec2 ground) {
  ground_ = ground;
  Object().SetPosition(GroundToWorld(ground));
  Object().SetDepth(-ground.y);
}

arcade::Circle Figure::Footprint() const { return {ground_, radius_ * Object().Scale().y}; }

}  // namespace mirt::TollwickGame
