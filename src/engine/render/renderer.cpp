#include "engine/render/renderer.h"

#include "engine/base/heap.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/picture_target.h"
#include "engine/render/scene_recorder.h"
#include "engine/render/screen.h"
#include "engine/render/still_picture.h"
#include "engine/render/surround.h"
#include "engine/scene/scene.h"

namespace mirt {
namespace {

Handle<Renderer> current;

}  // namespace

struct Renderer::Parts {
  RenderStats Draw(Vec2 targetSize) {
    const Box viewport = Letterbox(targetSize);
    PaintStills(viewport.Size());
    const Frame& frame = recorder.Record(viewport.Size());
    device.Draw(frame, viewport, targetSize);
    return {.drawables = frame.drawables,
            .drawCalls = frame.masks.BatchCount() + frame.pictures.BatchCount(),
            .triangles = frame.masks.TriangleCount() + frame.pictures.TriangleCount(),
            .textureBytes = device.Textures().Bytes()};
  }

  // Each on the view's own pixels, so that it shows as sharp as what it stands for.
  void PaintStills(Vec2 viewSize) {
    const float viewScale = viewSize.y / ScreenSize().y;
    const Affine screenToView = Affine::Scaling(Vec2(viewScale));
    const Affine viewToScreen = Affine::Scaling(Vec2(1 / viewScale));
    for (StillPicture* still : StillPicture::Watching()) Watch(*still);
    for (StillPicture* still : StillPicture::Waiting(viewScale)) {
      still->Refresh();
      const Box shown = screenToView.Bounds(still->Cut());
      const Box pixels{{std::floor(shown.min.x), std::floor(shown.min.y)},
                       {std::ceil(shown.max.x), std::ceil(shown.max.y)}};
      const Vec2 size = pixels.Size();
      if (size.x < 1 || size.y < 1) continue;
      const gl::PictureTarget target(RoundToInt(size.x), RoundToInt(size.y));
      const Affine screenToPicture = Affine::Translation(-pixels.min) * screenToView;
      device.Draw(recorder.RecordStill(still->Object(), screenToPicture, size), {{}, size}, size);
      still->Keep(target.Read(still->IsTranslucent() ? gl::PictureTarget::kKept
                                                     : gl::PictureTarget::kMadeOpaque),
                  viewToScreen.Bounds(pixels), viewScale);
    }
  }

  // What it stands for, in its own pixels, so that it may move as a whole.
  void Watch(StillPicture& still) {
    const std::optional<Affine> toOwn =
        SurroundOf(still.Object()).PixelsToScreen(still.Object()).Inverse();
    if (!toOwn) return;
    const Box own = toOwn->Bounds(still.Cut());
    const Affine screenToOwn = Affine::Translation(-own.min) * *toOwn;
    still.Watch(recorder.RecordStill(still.Object(), screenToOwn, own.Size() + Vec2(1)).pictures);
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
