/*
 * Walks the scene and records what shows into a `Frame` of masks and pictures. A recording runs
 * `Begin`, a walk that calls `Collect`, then `Finish`. `Collect` paints masks at once and passes
 * drawables to `Consider`, which queues the visible ones for `PaintItems` to sort and paint.
 * `painted_` and `isReplaying_` change what the walk leaves out, so they are set before it and
 * cleared afterwards. The frame returned is a shared member, which the next recording overwrites.
 */
#include "engine/render/scene_recorder.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/still_picture.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

Box OnWholePixels(const Box& box) {
  return {{RoundToInt(box.min.x), RoundToInt(box.min.y)},
          {RoundToInt(box.max.x), RoundToInt(box.max.y)}};
}

// The picture grows by as much as it moves, so that a shake never bares the edge of the screen.
Affine Shaken(Vec2 shake) {
  if (shake == Vec2{}) return {};
  const Vec2 centre = ScreenSize() / 2.0f;
  // On a screen of 800 by 600, a shake of (8, 3) gives a zoom of 1 + max(8 / 400, 3 / 300) = 1.02.
  // The sides then reach 408 from the centre, just enough to cover a move of 8.
  const float zoom = 1 + std::max(std::abs(shake.x) / centre.x, std::abs(shake.y) / centre.y);
  return Affine::Translation(centre - shake) * Affine::Scaling(Vec2(zoom)) *
         Affine::Translation(-centre);
}

}  // namespace

const Frame& SceneRecorder::Record(Vec2 viewSize) {
  const Camera* camera = Camera::Main();
  const Vec2 shake = camera ? camera->WorldToScreen().Vector(camera->ShakeOffset()) : Vec2{};
  const Affine steady = Affine::Scaling(viewSize / ScreenSize());
  Begin(viewSize, steady, steady * Shaken(shake));
  WalkActive(PruningVisitor(
      [this](SceneObject& object, const Surround& surround) { return Collect(object, surround); }));
  return Finish();
}

void SceneRecorder::Replay(Vec2 viewSize, const Visitor& visit) {
  // Makes `Collect` pass over drawables that stand for their children and gather the children
  // themselves.
  isReplaying_ = true;
  Record(viewSize);
  isReplaying_ = false;
  // The list is still sorted from the recording, so the visits come in drawing order. `visit` must
  // not record with this recorder, as `Begin` would empty the list under the loop.
  for (const Item& item : items_) visit(*item.drawable, BrushOf(item));
}

const Frame& SceneRecorder::RecordStill(SceneObject& root, const Affine& screenToView,
                                        Vec2 viewSize) {
  // The way into the picture goes into the surround's `worldToScreen` below, so nothing is left to
  // do from screen to device, and no shake gets into the picture.
  Begin(viewSize, {}, {});
  // Null when the root has no `StillPicture`; nothing is then left out on its account.
  painted_ = root.Get<StillPicture>();
  Surround above = root.Parent() ? SurroundOf(*root.Parent()) : Surround{};
  above.worldToScreen = screenToView * above.worldToScreen;
  // The clip applies to the picture when it is drawn, whatever it was when it was painted. So does
  // the alpha of an opaque one. A translucent one is painted as faint as it shows, so that parts
  // that overlap fade each as they do, not as one, and is drawn again as it is while that changes.
  if (!painted_ || !painted_->IsTranslucent()) above.alpha = 1;
  above.clip.reset();
  WalkActiveFrom(root, above, [this](SceneObject& object, const Surround& surround) {
    return Collect(object, surround);
  });
  Finish();
  // Has to come after `Finish`, which sets it to false.
  frame_.isSeeThrough = painted_ && painted_->IsTranslucent();
  painted_ = nullptr;
  return frame_;
}

const Frame& SceneRecorder::RecordBehind(const StillPicture& still, Vec2 viewSize) {
  painted_ = &still;
  // `Consider` compares the others with this key. It and the fields below must be set before
  // `Record`, whose walk reads and fills them.
  behindKey_ = SurroundOf(still.Object()).KeyOf(still.Object(), still.sorting);
  isPastBehind_ = false;
  hasMetPassing_ = false;
  stillsBehind_.clear();
  Record(viewSize);
  painted_ = nullptr;
  return frame_;
}

bool SceneRecorder::IsBehind(const DrawKey& key) const {
  // Equal keys are drawn in the order of the walk, so one of those is behind only if met before
  // the picture's object.
  return key < behindKey_ || (key == behindKey_ && !isPastBehind_);
}

// Masks need no order, so they are painted as they are found.
void SceneRecorder::Begin(Vec2 viewSize, const Affine& screenToDevice,
                          const Affine& shakenToDevice) {
  view_ = {{}, viewSize};
  steadyToDevice_ = screenToDevice;
  shakenToDevice_ = shakenToDevice;
  items_.clear();
  painter_.Begin(frame_.masks, viewSize);
}

const Frame& SceneRecorder::Finish() {
  PaintItems();
  const Camera* camera = Camera::Main();
  frame_.background = camera ? camera->background : kBlack;
  frame_.isCovered = painter_.HasCoveredView();
  frame_.isSeeThrough = false;
  frame_.drawables = static_cast<int>(items_.size());
  return frame_;
}

// The result tells the walk whether to go on below the object.
bool SceneRecorder::Collect(SceneObject& object, const Surround& surround) {
  const bool isBehind = painted_ && painted_->IsBehind();
  // The picture's object and what is below it are left out of what lies behind it, and from here
  // on equal keys count as in front.
  if (isBehind && &object == &painted_->Object()) {
    isPastBehind_ = true;
    return false;
  }
  // Nothing on a clear object is drawn, its masks included, but the walk goes on: objects below
  // are judged by the alpha of their own surround.
  if (surround.alpha <= 0) return true;
  // Live parts are kept out of a translucent picture because `CollectLiveParts` draws them beside
  // it; painted in as well, they would show twice.
  if (painted_ && painted_->IsTranslucent() && object.Get<LivePart>() &&
      &object != &painted_->Object()) {
    return false;
  }
  // One that stands for all below its object stands for the others on it too.
  const Drawable* standing = nullptr;
  // Found before anything is collected, since it may come after the drawables that it replaces.
  // The picture being painted does not count, or it would stand for its own contents.
  for (const auto& component : object.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    if (drawable && drawable->IsEnabled() && drawable->StandsForChildren() &&
        drawable != painted_ && !isReplaying_) {
      standing = drawable;
    }
  }
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    auto* still = isBehind ? dynamic_cast<StillPicture*>(component.get()) : nullptr;
    if (still && IsBehind(surround.KeyOf(object, still->sorting))) stillsBehind_.push_back(still);
    if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
      if (drawable == painted_ || (isReplaying_ && drawable->StandsForChildren())) continue;
      if (standing && drawable != standing) continue;
      Consider(*drawable, surround);
    } else if (const auto* mask = dynamic_cast<const SpriteMask*>(component.get())) {
      painter_.SetBrush({.toDevice = ScreenToDevice(surround) * surround.PixelsToScreen(object)});
      mask->Draw(painter_);
    }
  }
  if (!standing) return true;
  const auto* still = dynamic_cast<const StillPicture*>(standing);
  if (still && still->IsTranslucent()) CollectLiveParts(object, surround);
  return false;
}

// Looks through the children that the picture already shows for live parts. Once one is found, the
// usual walk takes it and what is below it. That walk starts from the surround above its root, so
// the child's own is not entered here.
void SceneRecorder::CollectLiveParts(SceneObject& object, const Surround& surround) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    if (!child.IsActive()) continue;
    if (!child.Get<LivePart>()) {
      CollectLiveParts(child, surround.Inside(child));
      continue;
    }
    WalkActiveFrom(child, surround, [this](SceneObject& part, const Surround& inside) {
      return Collect(part, inside);
    });
  }
}

void SceneRecorder::Consider(const Drawable& drawable, const Surround& surround) {
  if (drawable.color.a <= 0) return;
  const SceneObject& object = drawable.Object();
  const Affine toDevice = ScreenToDevice(surround) * surround.PixelsToScreen(object);
  std::optional<Box> scissor;
  if (surround.clip) {
    // Without a clip the scissor stays unset; with an empty one nothing can show.
    if (surround.clip->IsEmpty()) return;
    scissor = Intersection(OnWholePixels(ScreenToDevice(surround).Bounds(*surround.clip)), view_);
    if (scissor->IsEmpty()) return;
  }
  // A drawable's `Bounds` must cover whatever its `Draw` paints, or it vanishes while part of it
  // is still in view.
  if (!Overlap(toDevice.Bounds(drawable.Bounds()), scissor.value_or(view_))) return;
  const DrawKey key = surround.KeyOf(object, drawable.sorting);
  if (painted_ && painted_->IsBehind()) {
    if (!IsBehind(key)) return;
    // Reached after the tests above, so something passing that is hidden, out of view or in front
    // does not count.
    hasMetPassing_ |= drawable.IsPassing();
  }
  const auto* still = dynamic_cast<const StillPicture*>(&drawable);
  const bool isPaintedFaint = still && still->IsTranslucent() && still->IsReady();
  // The alpha is already in the pixels of such a picture. Applied again, 0.5 would show as 0.25.
  items_.push_back({key, &drawable, toDevice, isPaintedFaint ? 1 : surround.alpha, scissor});
}

const Affine& SceneRecorder::ScreenToDevice(const Surround& surround) const {
  // Overlay canvases hold still while the rest shakes. Without a canvas an object shakes too.
  return surround.canvasKey && surround.canvasKey->isOverlay ? steadyToDevice_ : shakenToDevice_;
}

BatchPainter::Brush SceneRecorder::BrushOf(const Item& item) {
  const Drawable& drawable = *item.drawable;
  return {.toDevice = item.toDevice,
          .color = drawable.color.WithAlpha(drawable.color.a * item.alpha),
          .blend = drawable.blend,
          .masking = drawable.masking,
          .scissor = item.scissor,
          .look = drawable.look};
}

void SceneRecorder::PaintItems() {
  // Stable, so that equal keys keep the order of the walk, which `IsBehind` relies on.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return a.key < b.key; });
  // Turns the painter from the masks to the pictures, so the walk must have met its last mask by
  // now.
  painter_.Begin(frame_.pictures, view_.Size());
  for (const Item& item : items_) {
    painter_.SetBrush(BrushOf(item));
    item.drawable->Draw(painter_);
  }
}

}  // namespace mirt
