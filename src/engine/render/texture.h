#pragma once

#include <utility>

#include "engine/assets/bitmap.h"
#include "engine/base/handle.h"

namespace mirt {

// A premultiplied picture made at run time, such as a page of glyphs or a downloaded image. The
// renderer uploads what has changed before it draws with it.
class Texture : public Tracked {
 public:
  struct Rows {
    int first = 0;
    int end = 0;
  };

  // An opaque one needs no blending.
  enum Opacity : bool { kMayShowThrough, kOpaque };
  // One that never changes, such as a still picture, may be kept by the driver alone: it hands its
  // pixels over when it is first drawn, and keeps only its size.
  enum Keeping : bool { kKeptHere, kKeptByDriver };

  explicit Texture(Bitmap bitmap, Opacity opacity = kMayShowThrough, Keeping keeping = kKeptHere)
      : bitmap_(std::move(bitmap)),
        width_(bitmap_.width),
        height_(bitmap_.height),
        changed_{0, bitmap_.height},
        opacity_(opacity),
        keeping_(keeping) {}

  // Empty once handed over.
  const Bitmap& Pixels() const { return bitmap_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsOpaque() const { return opacity_ == kOpaque; }
  bool IsKeptByDriver() const { return keeping_ == kKeptByDriver; }
  // For the driver, the first time: the pixels of one that it keeps alone.
  Bitmap HandOver() const { return std::exchange(bitmap_, {}); }
  bool IsHandedOver() const { return bitmap_.pixels.empty() && width_ > 0 && height_ > 0; }
  // For changing these rows.
  Bitmap& Edit(Rows rows) {
    if (changed_.end > changed_.first) {
      if (changed_.first < rows.first) rows.first = changed_.first;
      if (changed_.end > rows.end) rows.end = changed_.end;
    }
    changed_ = rows;
    return bitmap_;
  }
  Rows TakeChanged() const { return std::exchange(changed_, {}); }

 private:
  mutable Bitmap bitmap_;
  int width_;
  int height_;
  mutable Rows changed_;
  Opacity opacity_;
  Keeping keeping_;
};

}  // namespace mirt
