#pragma once

#include "bake/art/svg_header.h"
#include "engine/assets/data_file.h"
#include "engine/assets/rig_data.h"

namespace mirt::bake {

// A rig as read from its .rig file, those that it is `like`, and its picture.
struct RigSource {
  Path picture;
  SvgHeader header;
  DataNode gathered;  // As `RigData::Read` takes it.
  RigData data;

  // Throws `DataError`.
  static RigSource Load(const Path& file);
};

}  // namespace mirt::bake
