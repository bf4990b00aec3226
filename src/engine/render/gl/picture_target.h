#pragma once

#include "engine/assets/bitmap.h"
#include "engine/render/gl/object.h"

namespace mirt::gl {

// While one exists, drawing goes into it instead of the window.
class PictureTarget {
 public:
  PictureTarget(int width, int height);
  // Drawing goes back to where it went before.
  ~PictureTarget();
  PictureTarget(const PictureTarget&) = delete;
  PictureTarget& operator=(const PictureTarget&) = delete;

  // What was drawn, made opaque unless it is to be laid over others.
  enum Alpha : bool { kMadeOpaque, kKept };
  Bitmap Read(Alpha alpha = kMadeOpaque) const;

 private:
  int width_;
  int height_;
  GLint previous_ = 0;
  Renderbuffer color_ = Renderbuffer::Make();
  Renderbuffer stencil_ = Renderbuffer::Make();
  Framebuffer framebuffer_ = Framebuffer::Make();
};

}  // namespace mirt::gl
