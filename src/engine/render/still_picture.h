#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace mirt {

// Draws the pictures below its object, which must neither move nor change, as one opaque picture.
// The renderer paints them into it the first time it is drawn, cut to the first of them in the
// order of the tree, which must be opaque. Until then, and where nothing draws, they are drawn as
// they are.
class StillPicture : public Drawable {
 public:
  StillPicture();

  // After a change to what lies below.
  void Refresh() { texture_.reset(); }
  bool IsReady() const { return texture_ != nullptr; }

  void Draw(Painter& painter) const override;
  Box Bounds() const override { return box_; }
  bool StandsForChildren() const override { return IsReady(); }

  // For the renderer: those that are to be painted for a view of this many device pixels to a
  // screen pixel. A camera that zooms leaves them as they are, or each step of it would paint anew.
  static std::vector<StillPicture*> Waiting(float viewScale);
  // In screen pixels, what the first picture below covers; empty when there is none.
  Box Cut() const;
  // The picture of `cut`.
  void Keep(Bitmap picture, const Box& cut, float viewScale);

 private:
  std::unique_ptr<Texture> texture_;
  Box box_;
  float viewScale_ = 0;
};

}  // namespace mirt
