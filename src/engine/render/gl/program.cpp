/*
 * Compiles a vertex and a fragment shader behind the same preamble and links them into one
 * program. A failed compilation is not checked for by itself: it makes the link fail, and the logs
 * of both stages and of the link then go into the exception.
 */
#include "engine/render/gl/program.h"

#include <algorithm>
#include <string>

#include "engine/render/graphics_error.h"

namespace mirt::gl {
namespace {

std::string LogOf(GLuint name, void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  std::string log(512, '\0');
  GLsizei length = 0;
  getLog(name, static_cast<GLsizei>(log.size()), &length, log.data());
  log.resize(length);
  std::replace(log.begin(), log.end(), '\n', ' ');
  return log;
}

// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, std::string_view preamble, std::string_view body) {
  const GLuint shader = glCreateShader(stage);
  const GLchar* texts[] = {preamble.data(), body.data()};
  const GLint lengths[] = {static_cast<GLint>(preamble.size()), static_cast<GLint>(body.size())};
  glShaderSource(shader, 2, texts, lengths);
  glCompileShader(shader);
  glAttachShader(program, shader);
  std::string remarks = LogOf(shader, glGetShaderInfoLog);
  // While it is attached, OpenGL only marks the shader for deletion, and frees it with the
  // program.
  glDeleteShader(shader);
  return remarks;
}

}  // namespace

Program::Program(std::string_view preamble, std::string_view vertex, std::string_view fragment)
    : name_(glCreateProgram()) {
  std::string remarks = Attach(name_, GL_VERTEX_SHADER, preamble, vertex);
  remarks += Attach(name_, GL_FRAGMENT_SHADER, preamble, fragment);
  glLinkProgram(name_);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  remarks += LogOf(name_, glGetProgramInfoLog);
  // The destructor does not run for a constructor that throws, so the name is deleted here.
  glDeleteProgram(name_);
  throw GraphicsError("The graphics driver refuses a shader: " + remarks);
}

}  // namespace mirt::gl
