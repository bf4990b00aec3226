/*
 * Sends drawing into an offscreen framebuffer from construction to destruction, and copies the
 * result out as a bitmap. The constructor notes which framebuffer was bound, so targets can nest
 * if they are destroyed in reverse order.
 */
#include "engine/render/gl/picture_target.h"

#include <algorithm>

#include "engine/render/graphics_error.h"

namespace mirt::gl {

PictureTarget::PictureTarget(int width, int height) : width_(width), height_(height) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(stencil_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GraphicsError("The driver cannot draw a picture of this size.");
  }
}

PictureTarget::~PictureTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
}

Bitmap PictureTarget::Read(Alpha alpha) const {
  Bitmap picture(width_, height_);
  // Reads from the bound framebuffer, so this target must still be the current one.
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL's rows count from the bottom.
  for (int y = 0; y < height_ / 2; ++y) {
    // With a height of 5, rows 0 and 1 trade places with 4 and 3, and row 2 stays.
    Pixel* row = &picture.At(0, y);
    std::swap_ranges(row, row + width_, &picture.At(0, height_ - 1 - y));
  }
  if (alpha == kMadeOpaque) {
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
  }
  return picture;
}

}  // namespace mirt::gl
