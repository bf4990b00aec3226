/*
 * Builds a pair of teleport gates below a new object, each a trigger collider with a spinning
 * sprite. Both gates are made before either is linked, because each link needs the other gate's
 * object.
 */
#include "tank/level/teleports.h"

#include "core/fx/rotation.h"
#include "core/fx/teleport.h"
#include "core/state/cs_tank.h"
#include "core/utils/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/layers.h"

namespace mirt {
namespace {

constexpr float kMouthRadius = 0.45f;
// A full turn takes five seconds, 360 / 72.
constexpr float kSwirlDegreesASecond = -72;

Teleport& BuildTeleport(SceneObject& parent, const char* name, Vec2 position) {
  SceneObject& gate = parent.AddChild(name);
  gate.SetPosition(position);
  gate.SetDepth(CS::Z_ORDER_FISH);
  gate.SetScale(Teleport::SCALE_ORIGIN);
  gate.Add<Collider>(
      ColliderOptions{.radius = kMouthRadius, .isTrigger = true, .layer = layer::kTeleport});

  // The sprite sits on a child, so the rotation turns the picture and not the gate itself.
  SceneObject& swirl = gate.AddChild("Swirl");
  swirl.Add<SpriteView>("items/Teleport"_sprite);
  swirl.Add<RotateObject>(kSwirlDegreesASecond).StartRotating();
  return gate.Add<Teleport>();
}

}  // namespace

SceneObject& BuildTeleports(SceneObject& parent) {
  SceneObject& pair = parent.AddChild("Teleports");
  Teleport& first =
      BuildTeleport(pair, "Teleport1", UtilsMirt::RandomPosition(0.6f, 5.5f, 0, 3.3f));
  // The minus mirrors this sample through the origin; the first gate uses its own sample as drawn.
  Teleport& second = BuildTeleport(pair, "Teleport2", -UtilsMirt::RandomPosition(3, 5.5f, 0, 3.3f));
  first.transformDestination = second.Object();
  second.transformDestination = first.Object();
  return pair;
}

}  // namespace mirt
