/*
 * Lists, reads and writes files for the baker, with failures to read or write thrown as errors
 * that name the file.
 */
#include "bake/folder.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/assets/data_file.h"
#include "engine/base/files.h"

namespace mirt::bake {
namespace {

template <class Iterator>
std::vector<Path> List(const Path& folder) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : Iterator(folder)) {
    const bool isHidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !isHidden) files.push_back(entry.path());
  }
  // The file system gives no fixed order. Sorting keeps the order of jobs, and the cache keys
  // hashed from these lists, the same from run to run.
  std::ranges::sort(files);
  return files;
}

}  // namespace

std::vector<Path> FilesIn(const Path& folder) {
  return List<std::filesystem::directory_iterator>(folder);
}

std::vector<Path> FilesBelow(const Path& folder) {
  return List<std::filesystem::recursive_directory_iterator>(folder);
}

Path ArtFolderFor(const Path& effectFile) {
  // The path is made absolute so that the climb can reach the root, where it ends. For
  // /a/effects/x.effect it tries /a/effects/art, then /a/art, then /art.
  for (Path folder = absolute(effectFile); folder.has_relative_path();) {
    folder = folder.parent_path();
    if (is_directory(folder / "art")) return folder / "art";
  }
  throw DataError(effectFile.string() + ": has no folder \"art\" above it");
}

bool IsShared(const Path& file) { return file.filename().string().starts_with('_'); }

std::string LoadBytes(const Path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) throw DataError(file.string() + ": cannot be read");
  return std::move(*bytes);
}

void StoreBytes(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream << bytes;
  // Closing flushes the buffer, so a full disk may show only now; the test has to come after it.
  stream.close();
  if (!stream) throw DataError(file.string() + ": cannot be written");
}

}  // namespace mirt::bake
