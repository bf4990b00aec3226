#pragma once

#include "bake/kinds.h"

namespace mirt::bake {

// Keeps what each job gave in a folder named by the hash of its inputs. Any number of threads and
// processes may share it, also those of other checkouts.
class Cache {
 public:
  struct Entry {
    Path folder;
    bool isNew = false;
  };

  explicit Cache(Path folder);

  // Bakes the job unless that was done before. Throws what the baking throws.
  Entry Obtain(const Job& job) const;
  // Removes what no build has asked for in a long time.
  void Prune() const;

 private:
  Path folder_;
};

}  // namespace mirt::bake
