#pragma once

#include "arcade/trigger.h"
#include "engine/scene/component.h"

// The arena is played on flat ground: x across and y into the distance. Only the picture is tilted.
namespace mirt::TollwickGame {

// Left and near to right and far.
inline constexpr Box gameAreaLimits{{-6, -2}, {6, 6}};

Vec2 GroundToWorld(Vec2 ground);
Vec2 WorldToGround(Vec2 world);
Vec2 RandomGroundPoint();

// Something that stands on the ground, drawn upright and in front of what is farther away.
class Figure : public Component {
 public:
  explicit Figure(float radius) : radius_(radius) {}

  Vec2 Ground() const { return ground_; }
  void SetGround(Vec2 ground);
  // It grows with the object.
  arcade::Circle Footprint() const;

 private:
  Vec2 ground_;
  float radius_;
};

}  // namespace mirt::TollwickGame
