#pragma once

#include <span>
#include <string_view>

#include "bake/folder.h"

namespace mirt::bake {

// Pictures for the artist's eye, straight from the sources. All throw `DataError`.

// The pictures and resting rigs of the given files and folders, side by side.
void DrawSheet(std::span<const Path> inputs, const Path& output);

// Frames of one clip of a rig, or of "all", with the events below the frames that first pass them.
void DrawStrip(const Path& rigFile, std::string_view clipName, const Path& output);

// Frames of effects over their first seconds. One that leaves a trail is moved to the right.
void DrawEffectStrip(std::span<const Path> files, const Path& output);

}  // namespace mirt::bake
