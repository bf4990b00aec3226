/*
 * Gives an OpenGL name a single owner that can be moved but not copied, and deletes the name when
 * that owner goes.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace mirt::gl {

// Owns one OpenGL name, or none.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
 public:
  Object() = default;
  Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  // Swaps instead of deleting, so the name held before goes when `other` is destroyed, which for a
  // temporary is at the end of the statement.
  Object& operator=(Object&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Object() {
    if (name_) Delete(1, &name_);
  }

  static Object Make() {
    Object made;
    Generate(1, &made.name_);
    return made;
  }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace mirt::gl
