#include "tank/entities/walls.h"

#include "core/state/cs_tank.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/layers.h"

namespace mirt {
namespace {

constexpr Vec2 kSideWall{3.6f, 24};
// Thin, so that its face is near enough to the toolbar's edge for no coin to come to rest below it.
constexpr Vec2 kLeftWall{1, kSideWall.y};
constexpr Vec2 kFloor{40, 4};

void AddWall(SceneObject& bounds, const char* name, Vec2 position, Vec2 size, int layer) {
  SceneObject& wall = bounds.AddChild(name);
  wall.SetPosition(position);
  wall.Add<Collider>(ColliderOptions{.size = size, .layer = layer, .tag = tag::kPlatform});
}

}  // namespace

// The toolbar takes the left edge of the screen.
void MeasurePlayField(const Camera& camera) {
  const Box view = camera.View();
  CS::X_GAME_ORIGIN = view.min.x;
  CS::X_GAME = view.min.x + kSideWall.x / 2;
  CS::X_END_GAME = view.max.x;
  CS::Y_GAME = view.min.y;
  CS::Y_END_GAME = view.max.y;
  CS::W_GAME = view.Size().x;
  CS::H_GAME = view.Size().y;
}

// The ceiling is high enough for newcomers to start below it, out of sight.
SceneObject& BuildPlatformBounds(SceneObject& parent) {
  SetUpTankLayers();
  SceneObject& bounds = parent.AddChild("PlatformBounds");
  const float sideY = kSideWall.y / 4;
  AddWall(bounds, "Bottom", {0, CS::Y_GAME - kFloor.y / 2.5f}, kFloor, layer::kGround);
  AddWall(bounds, "Top", {0, CS::Y_END_GAME + 2 * kFloor.y}, kFloor, layer::kPlatform);
  AddWall(bounds, "Left", {CS::X_GAME - kLeftWall.x / 1.4f, sideY}, kLeftWall, layer::kPlatform);
  AddWall(bounds, "Right", {CS::X_END_GAME + kSideWall.x / 2, sideY}, kSideWall, layer::kPlatform);
  return bounds;
}

}  // namespace mirt
