#pragma once

#include <string_view>

#include <GLES3/gl3.h>

namespace mirt::gl {

// A linked pair of shaders.
class Program {
 public:
  // `preamble` goes before both sources. Throws `GraphicsError` with the driver's complaint.
  Program(std::string_view preamble, std::string_view vertex, std::string_view fragment);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  // -1, which OpenGL ignores, for a uniform that this program does without.
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

}  // namespace mirt::gl
