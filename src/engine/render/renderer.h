#pragma once

#include <cstddef>
#include <memory>

#include "engine/assets/bitmap.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/render/graphics_error.h"

namespace mirt {

// Of the last frame drawn.
struct RenderStats {
  int drawables = 0;  // Those that were in view.
  int drawCalls = 0;
  int triangles = 0;
  std::size_t textureBytes = 0;
  std::size_t peakTextureBytes = 0;  // The most held at once while drawing the frame.
};

// Draws the scene with the current OpenGL context, which must outlive it. There is one at a time.
class Renderer : public Tracked {
 public:
  // Throws `GraphicsError` when the shaders are missing or the driver refuses them.
  Renderer();
  ~Renderer();

  static Renderer* Current();

  // Into the window, as large as the screen's shape fits into its `deviceSize` pixels.
  void Draw(Vec2 deviceSize);
  // Into an opaque picture of `ScreenSize()`, leaving the window as it is.
  Bitmap Capture();

  const RenderStats& Stats() const { return stats_; }

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
  RenderStats stats_;
};

}  // namespace mirt
