#pragma once

#include <functional>
#include <vector>

#include "engine/render/batch_painter.h"
#include "engine/render/draw_list.h"
#include "engine/render/surround.h"

namespace mirt {

class StillPicture;

// Finds what shows in the scene, sorts it and has it paint itself into a frame.
class SceneRecorder {
 public:
  // For a view of that many device pixels. The frame holds until the scene changes.
  const Frame& Record(Vec2 viewSize);
  // What shows of `root` and all below it, unshaken, where `screenToView` takes the screen to the
  // view's pixels. For a `StillPicture` on `root`: a translucent one leaves out its live parts and
  // is clear where nothing draws.
  const Frame& RecordStill(SceneObject& root, const Affine& screenToView, Vec2 viewSize);
  // What `Record` shows before a `StillPicture` that stands behind.
  const Frame& RecordBehind(const StillPicture& still, Vec2 viewSize);
  // The still pictures that the last `RecordBehind` met.
  const std::vector<StillPicture*>& StillsBehind() const { return stillsBehind_; }
  // Whether it met something that passes, which must not be held.
  bool MetPassing() const { return hasMetPassing_; }
  // What `Record` would paint, in its order, each with the brush that it is painted with; but in
  // place of a drawable that stands for its children, those. For measuring the renderer against
  // the plain way of drawing a scene.
  using Visitor = std::function<void(const Drawable&, const BatchPainter::Brush&)>;
  void Replay(Vec2 viewSize, const Visitor& visit);

 private:
  struct Item {
    DrawKey key;
    const Drawable* drawable;
    Affine toDevice;
    float alpha;
    std::optional<Box> scissor;
  };

  void Begin(Vec2 viewSize, const Affine& screenToDevice, const Affine& shakenToDevice);
  const Frame& Finish();
  // Whether to go on below the object.
  bool Collect(SceneObject& object, const Surround& surround);
  // Those below a translucent still picture, which it does not stand for; `surround` is the
  // object's own.
  void CollectLiveParts(SceneObject& object, const Surround& surround);
  void Consider(const Drawable& drawable, const Surround& surround);
  // Whether what has that key, met now, is drawn before the still picture being painted behind.
  bool IsBehind(const DrawKey& key) const;
  const Affine& ScreenToDevice(const Surround& surround) const;
  static BatchPainter::Brush BrushOf(const Item& item);
  void PaintItems();

  Frame frame_;
  BatchPainter painter_;
  std::vector<Item> items_;
  Box view_;
  Affine steadyToDevice_;
  Affine shakenToDevice_;
  bool isReplaying_ = false;
  const StillPicture* painted_ = nullptr;  // Whose picture is being recorded.
  // Of one that stands behind.
  DrawKey behindKey_;
  bool isPastBehind_ = false;
  bool hasMetPassing_ = false;
  std::vector<StillPicture*> stillsBehind_;
};

}  // namespace mirt
