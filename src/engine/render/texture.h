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

  explicit Texture(Bitmap bitmap, Opacity opacity = kMayShowThrough)
      : bitmap_(std::move(bitmap)), changed_{0, bitmap_.height}, opacity_(opacity) {}

  const Bitmap& Pixels() const { return bitmap_; }
  bool IsOpaque() const { return opacity_ == kOpaque; }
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
  Bitmap bitmap_;
  mutable Rows changed_;
  Opacity opacity_;
};

}  // namespace mirt
