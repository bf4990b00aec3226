#pragma once

#include <compare>
#include <functional>
#include <optional>

#include "engine/base/affine.h"
#include "engine/render/drawable.h"

namespace mirt {

// Orders everything on the screen from back to front. Equal keys keep the order of the tree.
struct DrawKey {
  bool isOverlay = false;
  Sorting sorting;
  float depth = 0;

  auto operator<=>(const DrawKey&) const = default;
};

// What an object gets from itself and its ancestors, for drawing and for the pointer alike.
struct Surround {
  // Set under a canvas, all of whose content is sorted as one.
  std::optional<DrawKey> canvasKey;
  Affine worldToScreen;
  std::optional<Box> clip;  // In screen pixels.
  float alpha = 1;
  bool isInteractable = true;
  bool takesPointer = true;

  // With the modifiers of a child applied.
  Surround Inside(const SceneObject& object) const;
  DrawKey KeyOf(const SceneObject& object, Sorting sorting) const;
  // The length of a canvas pixel in the space that the object's children are placed in.
  float PixelSize() const;
  // From the canvas pixels that the object draws in, to the screen.
  Affine PixelsToScreen(const SceneObject& object) const;
  // How many of those pixels make 1 in an object's own space.
  float PixelsPerLocalUnit() const;
};

// A component that changes the surround of its object and all below it.
class Modifier : public Component {
 public:
  virtual void Modify(Surround& surround) const = 0;
};

// Visits every active object in the order of the tree. The visitor must not change the tree.
void WalkActive(const std::function<void(SceneObject&, const Surround&)>& visit);
// The same, but it goes below an object only when the visitor returns true for it.
using PruningVisitor = std::function<bool(SceneObject&, const Surround&)>;
void WalkActive(const PruningVisitor& visit);
// From `root` down, where `above` is what its parent passes on.
void WalkActiveFrom(SceneObject& root, const Surround& above, const PruningVisitor& visit);
Surround SurroundOf(const SceneObject& object);

}  // namespace mirt
