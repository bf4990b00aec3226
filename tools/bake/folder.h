#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::bake {

using Path = std::filesystem::path;

// The files right inside a folder, or at any depth below it, sorted. None when it is absent.
std::vector<Path> FilesIn(const Path& folder);
std::vector<Path> FilesBelow(const Path& folder);

// The pictures that go with an effect: the nearest folder "art" above it. Throws `DataError`.
Path ArtFolderFor(const Path& effectFile);

// Whether the file is only there for others to use.
bool IsShared(const Path& file);

// Both throw `DataError` on failure. Storing makes the folders that it needs.
std::string LoadBytes(const Path& file);
void StoreBytes(const Path& file, std::string_view bytes);

}  // namespace mirt::bake
