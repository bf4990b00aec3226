#include "engine/render/still_picture.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/surround.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

std::vector<Handle<StillPicture>> stills;

// Unshaken, in the world as under a canvas.
Affine PixelsToScreen(const SceneObject& object) {
  return SurroundOf(object).PixelsToScreen(object);
}

const Drawable* FirstBelow(const SceneObject& object, const Drawable& still) {
  if (!object.IsActive()) return nullptr;
  for (const auto& component : object.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    if (drawable && drawable != &still && drawable->IsEnabled()) return drawable;
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (const Drawable* found = FirstBelow(object.Child(i), still)) return found;
  }
  return nullptr;
}

}  // namespace

StillPicture::StillPicture() {
  std::erase_if(stills, [](const Handle<StillPicture>& still) { return !still; });
  stills.emplace_back(this);
}

void StillPicture::Draw(Painter& painter) const {
  if (texture_) painter.DrawTexture(*texture_, box_, {{0, 1}, {1, 0}});
}

std::vector<StillPicture*> StillPicture::Waiting(float viewScale) {
  std::vector<StillPicture*> waiting;
  for (const Handle<StillPicture>& still : stills) {
    if (still && still->IsRunning() && (!still->IsReady() || still->viewScale_ != viewScale)) {
      waiting.push_back(still.Get());
    }
  }
  return waiting;
}

Box StillPicture::Cut() const {
  const Drawable* first = FirstBelow(Object(), *this);
  return first ? PixelsToScreen(first->Object()).Bounds(first->Bounds()) : Box{};
}

void StillPicture::Keep(Bitmap picture, const Box& cut, float viewScale) {
  const std::optional<Affine> toPixels = PixelsToScreen(Object()).Inverse();
  if (!toPixels) return;
  texture_ = std::make_unique<Texture>(std::move(picture), Texture::kOpaque);
  box_ = toPixels->Bounds(cut);
  viewScale_ = viewScale;
}

}  // namespace mirt
