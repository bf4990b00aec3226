#pragma once

#include "bake/kinds.h"

namespace mirt::bake {

// Each makes one atlas of a folder, as engine/assets/sprite_data.cpp reads it.
void BakePictures(const Job& job, const Path& output);
// Also checks the rigs against the folder's `_needs.txt`, and writes them as `FindRig` reads them.
void BakeRigs(const Job& job, const Path& output);

}  // namespace mirt::bake
