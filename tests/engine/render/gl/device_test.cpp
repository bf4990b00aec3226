#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include "engine/render/still_picture.h"
#include "engine/ui/image.h"
#include "engine/ui/place.h"
#include "support/renderer_test.h"

namespace mirt {
namespace {

using DeviceTest = RendererTest;

// That of the window that pictures are drawn beside, in a test.
constexpr int kWindowSide = 16;

// The corner at the bottom left of what is on the window's own pixels, top row first, as a
// picture's rows come.
Bitmap OnTheWindow(int width, int height) {
  Bitmap pixels(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
  Bitmap rows(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rows.At(x, y) = pixels.At(x, height - 1 - y);
  }
  return rows;
}

// Pictures are drawn into a buffer of their own, where an opaque still picture is drawn; only on
// the window is it copied, and the copy shows what the drawing does.
TEST_F(DeviceTest, AnOpaqueStillPictureIsCopiedOntoTheWindowAsItIsDrawnIntoAPicture) {
  SceneObject& still = AddOverlay().AddChild("Still", ui::Fill());
  still.AddChild("Backdrop", ui::Fill()).Add<ui::Image>("menu/Backdrop"_sprite, ui::Fit::Cover);
  const auto& picture = still.Add<StillPicture>();
  Picture();
  ASSERT_TRUE(picture.IsReady());
  const Bitmap drawn = Picture();

  Renderer::Current()->Draw(ScreenSize());
  ASSERT_EQ(Stats().drawables, 1);
  // The window of a test is small: its pixels are those of the screen's bottom left corner.
  const Bitmap copied = OnTheWindow(kWindowSide, kWindowSide);
  Bitmap corner(kWindowSide, kWindowSide);
  for (int y = 0; y < kWindowSide; ++y) {
    for (int x = 0; x < kWindowSide; ++x) {
      corner.At(x, y) = drawn.At(x, drawn.height - kWindowSide + y);
    }
  }
  EXPECT_TRUE(copied == corner);
}

}  // namespace
}  // namespace mirt
