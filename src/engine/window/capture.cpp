#include "engine/window/capture.h"

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace mirt {
namespace {

struct Studio {
  // Pictures are drawn into a buffer of their own, so the window's size does not matter.
  Window window{{.size = {16, 16}, .mode = Window::Mode::Offscreen}};
  Renderer renderer;
};

Renderer& OffscreenRenderer() {
  // Never destroyed: by the time that statics are, the driver may have gone.
  static auto* const studio = new Studio;
  return studio->renderer;
}

}  // namespace

std::optional<Bitmap> CaptureScreen() {
  try {
    return (Renderer::Current() ? *Renderer::Current() : OffscreenRenderer()).Capture();
  } catch (const GraphicsError& error) {
    LogWarning("No picture can be taken. {}", error.what());
    return std::nullopt;
  }
}

}  // namespace mirt
