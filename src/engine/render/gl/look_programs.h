#pragma once

#include <map>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"

namespace mirt::gl {

// A small program for each combination of looks, built when it is first drawn. A software
// rasteriser pays for every branch of a shader, taken or not, so one for all would be far slower.
class LookPrograms {
 public:
  // Throws `GraphicsError`.
  LookPrograms();

  // Makes the right program current and sets its uniforms. A mask's drops its translucent pixels.
  void Use(const Batch& batch, Vec2 viewSize, bool isMask);

 private:
  const Program& ProgramFor(unsigned features);

  std::string vertexSource_;
  std::string fragmentSource_;
  std::map<unsigned, Program> programs_;
};

}  // namespace mirt::gl
