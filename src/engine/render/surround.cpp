/*
 * Works out what objects inherit from those above them, such as clip, alpha and canvas order. The
 * walks go down, handing each object's surround to its children; `SurroundOf` climbs from one
 * object to its root and applies the modifiers on the way back.
 */
#include "engine/render/surround.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace mirt {
namespace {

void Walk(SceneObject& object, const Surround& inherited, const PruningVisitor& visit) {
  if (!object.IsActive()) return;
  const Surround surround = inherited.Inside(object);
  if (!visit(object, surround)) return;
  for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), surround, visit);
}

}  // namespace

// Works on a copy, so that siblings don't see each other's changes. Modifiers apply in the order
// of the components.
Surround Surround::Inside(const SceneObject& object) const {
  Surround surround = *this;
  for (const auto& component : object.Components()) {
    const auto* modifier = dynamic_cast<const Modifier*>(component.get());
    if (modifier && modifier->IsEnabled()) modifier->Modify(surround);
  }
  return surround;
}

DrawKey Surround::KeyOf(const SceneObject& object, Sorting sorting) const {
  return canvasKey ? *canvasKey : DrawKey{.sorting = sorting, .depth = object.Depth()};
}

float Surround::PixelSize() const { return canvasKey ? 1 : 1 / kPixelsPerUnit; }

// Applied from the right: 216 pixels in the world become 2 units before the object's own
// transform.
Affine Surround::PixelsToScreen(const SceneObject& object) const {
  return worldToScreen * object.ToWorld() * Affine::Scaling(Vec2(PixelSize()));
}

float Surround::PixelsPerLocalUnit() const { return canvasKey ? 1 : kPixelsPerUnit; }

void WalkActive(const std::function<void(SceneObject&, const Surround&)>& visit) {
  WalkActive(PruningVisitor([&visit](SceneObject& object, const Surround& surround) {
    visit(object, surround);
    return true;
  }));
}

void WalkActive(const PruningVisitor& visit) {
  const Surround world{.worldToScreen = WorldToScreen()};
  Walk(SceneRoot(), world, visit);
  Walk(LastingRoot(), world, visit);
}

void WalkActiveFrom(SceneObject& root, const Surround& above, const PruningVisitor& visit) {
  Walk(root, above, visit);
}

// Climbs the whole chain of parents on each call, whether or not they are active.
Surround SurroundOf(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  return (parent ? SurroundOf(*parent) : Surround{.worldToScreen = WorldToScreen()}).Inside(object);
}

}  // namespace mirt
