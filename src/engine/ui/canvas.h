#pragma once

#include "engine/render/surround.h"

namespace mirt {

// The root of a user interface. Below it positions are canvas pixels, and the order of the tree is
// the order of drawing and of presses.
class Canvas : public Modifier {
 public:
  enum class Mode {
    Overlay,  // Fills the screen, above the whole world. World positions are screen pixels.
    Camera,   // Fills the camera's view and is sorted among the world. World positions are units.
    World,    // Stands where its object is, at 108 pixels a unit: a name tag, a health bar.
    Nested,   // Lies in another canvas and only has a sorting of its own.
  };

  explicit Canvas(Mode mode = Mode::Overlay, Sorting order = {}) : sorting(order), mode_(mode) {}

  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode);

  void Modify(Surround& surround) const override;

  Sorting sorting;

 private:
  void OnAttach() override { SetMode(mode_); }
  void OnEnable() override { Fit(); }
  void OnLateFrame() override { Fit(); }
  void Fit();

  Mode mode_;
};

}  // namespace mirt
