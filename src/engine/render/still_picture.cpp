#include "engine/render/still_picture.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/surround.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

// How many frames what a translucent picture stands for must be drawn the same before it is
// painted: an animation is left as it is for as long as it plays.
constexpr int kHeldFrames = 3;
// Enough for a translucent one to hold and be painted.
constexpr int kMostFramesPutOff = 2 * kHeldFrames + 2;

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

// Around every picture below but those of live parts, in screen pixels. The still may itself be a
// live part of another.
void AddAllBelow(const SceneObject& object, const Drawable& still, Box& around) {
  if (!object.IsActive()) return;
  if (object.Get<LivePart>() && &object != &still.Object()) return;
  for (const auto& component : object.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    if (!drawable || drawable == &still || !drawable->IsEnabled()) continue;
    const Box box = PixelsToScreen(object).Bounds(drawable->Bounds());
    around = around.IsEmpty() ? box : Union(around, box);
  }
  for (int i = 0; i < object.ChildCount(); ++i) AddAllBelow(object.Child(i), still, around);
}

}  // namespace

// One that stands behind is painted as soon as it is enabled.
StillPicture::StillPicture(Kind kind)
    : kind_(kind), heldFrames_(kind == Kind::Behind ? kHeldFrames : 0) {
  std::erase_if(stills, [](const Handle<StillPicture>& still) { return !still; });
  stills.emplace_back(this);
}

void StillPicture::Refresh() {
  if (texture_) ++changes_;
  texture_.reset();
}

void StillPicture::OnDisable() {
  Refresh();
  if (IsBehind()) heldFrames_ = kHeldFrames;
}

void StillPicture::Draw(Painter& painter) const {
  if (texture_) painter.DrawTexture(*texture_, box_, {{0, 1}, {1, 0}});
}

// One that stands behind waits a little for the others, which it would hold as they are drawn
// meanwhile, and paint again once they are painted, from pages loaded twice.
std::vector<StillPicture*> StillPicture::Waiting(float viewScale) {
  const auto isDue = [&](const StillPicture& still) {
    return !still.IsReady() || still.viewScale_ != viewScale;
  };
  const bool areOthersDue = std::ranges::any_of(stills, [&](const Handle<StillPicture>& still) {
    return still && still->IsRunning() && !still->IsBehind() && isDue(*still);
  });
  std::vector<StillPicture*> waiting;
  for (const Handle<StillPicture>& still : stills) {
    if (!still || !still->IsRunning()) continue;
    if (still->kind_ != Kind::Opaque && still->heldFrames_ < kHeldFrames) continue;
    if (!isDue(*still)) continue;
    if (still->IsBehind() && areOthersDue && still->framesPutOff_ < kMostFramesPutOff) {
      ++still->framesPutOff_;
      continue;
    }
    waiting.push_back(still.Get());
  }
  return waiting;
}

std::vector<StillPicture*> StillPicture::Watching() {
  std::vector<StillPicture*> watching;
  for (const Handle<StillPicture>& still : stills) {
    if (still && still->IsRunning() && still->IsTranslucent()) watching.push_back(still.Get());
  }
  return watching;
}

void StillPicture::WatchAllBehind() {
  for (const Handle<StillPicture>& still : stills) {
    if (still && still->IsRunning() && still->IsBehind()) still->WatchBehind();
  }
}

void StillPicture::WatchBehind() {
  const bool haveHeld = std::ranges::all_of(
      below_, [](const Seen& seen) { return seen.still && seen.still->changes_ == seen.changes; });
  if (haveHeld) {
    heldFrames_ = std::min(heldFrames_ + 1, kHeldFrames);
    return;
  }
  for (Seen& seen : below_) seen.changes = seen.still ? seen.still->changes_ : 0;
  std::erase_if(below_, [](const Seen& seen) { return !seen.still; });
  heldFrames_ = 0;
  Refresh();
}

Box StillPicture::Cut() const {
  if (IsBehind()) return {{}, ScreenSize()};
  if (IsTranslucent()) {
    Box around;
    AddAllBelow(Object(), *this, around);
    return around;
  }
  const Drawable* first = FirstBelow(Object(), *this);
  return first ? PixelsToScreen(first->Object()).Bounds(first->Bounds()) : Box{};
}

void StillPicture::Keep(Bitmap picture, const Box& cut, float viewScale,
                        const std::vector<StillPicture*>& paintedOver) {
  const std::optional<Affine> toPixels = PixelsToScreen(Object()).Inverse();
  if (!toPixels) return;
  texture_ = std::make_unique<Texture>(
      std::move(picture), IsTranslucent() ? Texture::kMayShowThrough : Texture::kOpaque,
      Texture::kKeptByDriver);
  box_ = toPixels->Bounds(cut);
  viewScale_ = viewScale;
  framesPutOff_ = 0;
  ++changes_;
  below_.clear();
  for (StillPicture* still : paintedOver) below_.push_back({*still, still->changes_});
}

void StillPicture::Watch(const Frame& painted) {
  if (painted.pictures.IsLike(seen_.pictures) && painted.masks.IsLike(seen_.masks)) {
    heldFrames_ = std::min(heldFrames_ + 1, kHeldFrames);
    return;
  }
  seen_ = painted;
  heldFrames_ = 0;
  ++changes_;
  Refresh();
}

}  // namespace mirt
