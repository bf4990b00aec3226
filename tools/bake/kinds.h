#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "bake/folder.h"

namespace mirt::bake {

struct Job;

// What one job takes in.
enum class Unit { File, Folder };

// What the baker does with the files of one folder of assets/.
struct Kind {
  std::string_view folder;
  std::string_view extension;  // Empty for any.
  std::string_view literal;    // The suffix that names one in the code.
  Unit unit;
  // To be raised whenever `bake` comes to give something else, or the cache keeps the old.
  int version;
  // Writes the job's files below `output`, as they will lie in the folder of baked assets.
  void (*bake)(const Job& job, const Path& output);
  // Throws `DataError` for a broken file. Unlike `bake` it runs in every build.
  void (*check)(const Path& source) = nullptr;
};

std::span<const Kind> Kinds();

// A file, or a folder of them, to bake.
struct Job {
  const Kind* kind;
  Path source;
  Path name;                 // The source's path below assets/.
  std::vector<Path> inputs;  // All that the result depends on.
};

}  // namespace mirt::bake
