#pragma once

#include <set>

#include "bake/folder.h"

namespace mirt::bake {

// The folder of baked assets.
class Output {
 public:
  // Throws `DataError` for a folder with files that are not the baker's to remove.
  explicit Output(Path folder);

  // Links or copies all of a cache entry in, leaving alone the files that are up to date.
  void Install(const Path& entry);
  // Removes whatever was not installed through this object.
  void RemoveStale() const;

 private:
  Path folder_;
  std::set<Path> installed_;
};

}  // namespace mirt::bake
