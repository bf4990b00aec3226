#pragma once

#include <string>
#include <vector>

#include "bake/folder.h"

namespace mirt::bake {

struct BuildOptions {
  Path assets;
  Path output;
  Path cache;
  unsigned threads = 1;
};

struct BuildReport {
  int baked = 0;  // Jobs that were not in the cache.
  std::vector<std::string> errors;
};

// Brings the output up to date. A broken asset does not stop the others.
BuildReport Build(const BuildOptions& options);

}  // namespace mirt::bake
