#include "engine/render/renderer.h"

#include "engine/base/heap.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/picture_target.h"
#include "engine/render/scene_recorder.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace mirt {
namespace {

Handle<Renderer> current;

}  // namespace

struct Renderer::Parts {
  RenderStats Draw(Vec2 targetSize) {
    const Box viewport = Letterbox(targetSize);
    const Frame& frame = recorder.Record(viewport.Size());
    device.Draw(frame, viewport, targetSize);
    return {.drawables = frame.drawables,
            .drawCalls = frame.masks.BatchCount() + frame.pictures.BatchCount(),
            .triangles = frame.masks.TriangleCount() + frame.pictures.TriangleCount(),
            .textureBytes = device.Textures().Bytes()};
  }

  SceneRecorder recorder;
  gl::Device device;
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {
  TuneHeapForTextures();
  current = this;
  SceneUnloaded().Connect(*this, [this] { parts_->device.Textures().OnSceneUnloaded(); });
}

Renderer::~Renderer() = default;

Renderer* Renderer::Current() { return current; }

void Renderer::Draw(Vec2 deviceSize) { stats_ = parts_->Draw(deviceSize); }

Bitmap Renderer::Capture() {
  const gl::PictureTarget target(RoundToInt(ScreenSize().x), RoundToInt(ScreenSize().y));
  Draw(ScreenSize());
  return target.Read();
}

}  // namespace mirt
