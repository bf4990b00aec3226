#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace mirt {

// Draws the pictures below its object as one, painted the first time it is drawn. Until then, and
// where nothing draws, they are drawn as they are.
//
// An opaque one stands for pictures that must neither move nor change, cut to the first of them in
// the order of the tree, which must be opaque.
//
// A translucent one stands for all that is below it but its `LivePart`s, and is clear where nothing
// is. It watches what it stands for, as it would be painted, as faint as what is above fades it:
// once that changes, it is drawn as it is again, and painted anew when it has held for a few
// frames. So a press, a new text or a slide costs what it did, and only while it lasts; a slide by
// whole pixels costs nothing; and the parts that it stands for fade each as they do, not as one.
//
// One that stands `Behind` is an opaque picture of the whole view: all that the frame draws before
// its object, which draws nothing else, such as what lies under a popup's dim. What moves there by
// itself holds still for as long as it is enabled. The still pictures in it are watched: once one
// of them changes it is drawn as it is again, and painted anew when they have held for a few
// frames.
class StillPicture : public Drawable {
 public:
  enum class Kind { Opaque, Translucent, Behind };

  explicit StillPicture(Kind kind = Kind::Opaque);

  // After a change to what lies below.
  void Refresh();
  bool IsReady() const { return texture_ != nullptr; }
  bool IsTranslucent() const { return kind_ == Kind::Translucent; }
  bool IsBehind() const { return kind_ == Kind::Behind; }

  void Draw(Painter& painter) const override;
  Box Bounds() const override { return box_; }
  bool StandsForChildren() const override { return IsReady(); }

  // For the renderer: those that are to be painted for a view of this many device pixels to a
  // screen pixel. A camera that zooms leaves them as they are, or each step of it would paint anew.
  static std::vector<StillPicture*> Waiting(float viewScale);
  // The translucent ones that are running.
  static std::vector<StillPicture*> Watching();
  // Each running one that stands behind looks at the still pictures that it was painted over.
  static void WatchAllBehind();
  // In screen pixels, what the first picture below covers, or for a translucent one all that it
  // stands for; empty when there is none.
  Box Cut() const;
  // The picture of `cut`; for one that stands behind, painted over `paintedOver`.
  void Keep(Bitmap picture, const Box& cut, float viewScale,
            const std::vector<StillPicture*>& paintedOver = {});
  // What it stands for, as it would be painted this frame but for where on the whole pixels it
  // lies.
  void Watch(const Frame& painted);
  // Not to be painted for a few frames.
  void PutOff() { heldFrames_ = 0; }

 private:
  struct Seen {
    Handle<StillPicture> still;
    int changes;
  };

  void OnDisable() override;
  void WatchBehind();

  Kind kind_;
  std::unique_ptr<Texture> texture_;
  Box box_;
  float viewScale_ = 0;
  Frame seen_;
  int heldFrames_ = 0;
  int changes_ = 0;          // Of what it shows.
  int framesPutOff_ = 0;     // For the others, by one that stands behind.
  std::vector<Seen> below_;  // The still pictures that one behind was painted over.
};

// Marks an object below a translucent `StillPicture` that moves or changes by itself, such as one
// that floats: it and all below it are left out of the picture and drawn as they are, over it.
class LivePart : public Component {};

}  // namespace mirt
