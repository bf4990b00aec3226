#pragma once

#include <string>
#include <vector>

#include "bake/folder.h"
#include "engine/assets/sprite_data.h"

namespace mirt::bake {

// What an SVG file says about itself, in its own coordinates.
struct SvgHeader {
  Box viewBox;
  Vec2 pivot;
  Borders slice;
  float scale = 1.5f;
  std::vector<std::string> groups;  // The ids of the outermost groups.
  // Where the first outermost shape outside those groups is, if any: no part of a rig has it.
  std::string strayShape;

  // Throws `DataError`, also for the faults that the renderer would pass over in silence.
  static SvgHeader Read(const Path& file);
};

}  // namespace mirt::bake
