#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/base/heap.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/picture_target.h"
#include "engine/render/scene_recorder.h"
#include "engine/render/screen.h"
#include "engine/render/still_picture.h"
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
    device.Textures().ReleasePaintedBefore(frame);
    device.Draw(frame, viewport, targetSize);
    device.Textures().ReleasePainted();
    return {.drawables = frame.drawables,
            .drawCalls = frame.masks.BatchCount() + frame.pictures.BatchCount(),
            .triangles = frame.masks.TriangleCount() + frame.pictures.TriangleCount(),
            .textureBytes = device.Textures().Bytes(),
            .peakTextureBytes = device.Textures().TakePeakBytes()};
  }

  // Each on the view's own pixels, so that it shows as sharp as what it stands for.
  void PaintStills(Vec2 viewSize) {
    const float viewScale = viewSize.y / ScreenSize().y;
    const Affine screenToView = Affine::Scaling(Vec2(viewScale));
    const Affine viewToScreen = Affine::Scaling(Vec2(1 / viewScale));
    for (StillPicture* still : StillPicture::Watching()) Watch(*still, screenToView);
    StillPicture::WatchAllBehind();
    const std::vector<StillPicture*> waiting = StillPicture::Waiting(viewScale);
    // What is painted once draws from pages that the screen may not show, and the screen from
    // pages that it does not paint: the room is made for both, so that none is loaded twice.
    if (std::ranges::any_of(waiting,
                            [](const StillPicture* still) { return !still->IsTranslucent(); })) {
      device.Textures().MakeRoomFor(recorder.Record(viewSize));
    }
    for (StillPicture* still : waiting) {
      still->Refresh();
      if (still->IsBehind()) {
        PaintBehind(*still, viewSize, viewScale);
        continue;
      }
      const Box pixels = PixelsUnder(*still, screenToView);
      const Vec2 size = pixels.Size();
      if (size.x < 1 || size.y < 1) continue;
      const gl::PictureTarget target(RoundToInt(size.x), RoundToInt(size.y));
      // A translucent one is painted again after every change, from the pages that show it
      // meanwhile, so they stay.
      device.Draw(
          recorder.RecordStill(still->Object(), ToPicture(pixels, screenToView), size), {{}, size},
          size, still->IsTranslucent() ? gl::TextureStore::kShown : gl::TextureStore::kPaintedOnce);
      still->Keep(target.Read(still->IsTranslucent() ? gl::PictureTarget::kKept
                                                     : gl::PictureTarget::kMadeOpaque),
                  viewToScreen.Bounds(pixels), viewScale);
    }
  }

  // The whole view, as it would be drawn but for what comes after the picture. Not while something
  // there passes by itself, which would be held halfway.
  void PaintBehind(StillPicture& still, Vec2 viewSize, float viewScale) {
    const Frame& behind = recorder.RecordBehind(still, viewSize);
    if (recorder.MetPassing()) {
      still.PutOff();
      return;
    }
    const gl::PictureTarget target(RoundToInt(viewSize.x), RoundToInt(viewSize.y));
    device.Draw(behind, {{}, viewSize}, viewSize, gl::TextureStore::kPaintedOnce);
    still.Keep(target.Read(gl::PictureTarget::kMadeOpaque), {{}, ScreenSize()}, viewScale,
               recorder.StillsBehind());
  }

  // The whole pixels of the view that its picture covers.
  static Box PixelsUnder(const StillPicture& still, const Affine& screenToView) {
    const Box shown = screenToView.Bounds(still.Cut());
    return {{std::floor(shown.min.x), std::floor(shown.min.y)},
            {std::ceil(shown.max.x), std::ceil(shown.max.y)}};
  }

  static Affine ToPicture(const Box& pixels, const Affine& screenToView) {
    return Affine::Translation(-pixels.min) * screenToView;
  }

  // What it stands for, as it would be painted now. So it may slide by whole pixels, and any other
  // change of what it stands for, or of its place or size, is seen and painted again once it holds.
  void Watch(StillPicture& still, const Affine& screenToView) {
    const Box pixels = PixelsUnder(still, screenToView);
    still.Watch(
        recorder.RecordStill(still.Object(), ToPicture(pixels, screenToView), pixels.Size()));
  }

  SceneRecorder recorder;
  gl::Device device;
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {
  KeepLargeBlocksApart();
  current = this;
  SceneUnloaded().Connect(*this, [this] { parts_->device.Textures().OnSceneUnloaded(); });
}

Renderer::~Renderer() = default;

Renderer* Renderer::Current() { return current; }

void Renderer::Draw(Vec2 deviceSize) {
  parts_->device.Textures().SetScene(SceneName());
  stats_ = parts_->Draw(deviceSize);
}

Bitmap Renderer::Capture() {
  const gl::PictureTarget target(RoundToInt(ScreenSize().x), RoundToInt(ScreenSize().y));
  Draw(ScreenSize());
  return target.Read();
}

}  // namespace mirt
