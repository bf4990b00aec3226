/*
 * Fills a folder of baked files from cache entries. A marker file claims the folder when the
 * object is made, Install links the files of an entry in and records their targets, and
 * RemoveStale deletes what the record lacks, so it has to come after the last Install.
 */
#include "bake/output.h"

#include <utility>

#include "engine/assets/data_file.h"

namespace mirt::bake {
namespace {

constexpr std::string_view kMarker = ".baked";

// Hard links to one file are equivalent, so an installed file is recognised without reading its
// bytes.
bool IsSame(const Path& a, const Path& b) {
  return equivalent(a, b) || (file_size(a) == file_size(b) && LoadBytes(a) == LoadBytes(b));
}

}  // namespace

Output::Output(Path folder) : folder_(std::move(folder)) {
  if (exists(folder_ / kMarker)) return;
  if (exists(folder_) && !is_empty(folder_)) {
    throw DataError(folder_.string() + ": holds files that were not baked");
  }
  StoreBytes(folder_ / kMarker, "");
}

void Output::Install(const Path& entry) {
  for (const Path& file : FilesBelow(entry)) {
    const Path target = folder_ / file.lexically_relative(entry);
    // Recorded before the check below, or RemoveStale would delete the files that are up to date.
    installed_.insert(target);
    if (exists(target) && IsSame(file, target)) continue;
    // Writing over it would also change the entry that it is linked to.
    remove(target);
    create_directories(target.parent_path());
    std::error_code error;
    // A hard link cannot span two file systems; the copy covers that.
    create_hard_link(file, target, error);
    if (error) copy_file(file, target);
  }
}

void Output::RemoveStale() const {
  for (const Path& file : FilesBelow(folder_)) {
    if (installed_.contains(file)) continue;
    remove(file);
    // The marker stops this at the top.
    for (Path parent = file.parent_path(); is_empty(parent); parent = parent.parent_path()) {
      remove(parent);
    }
  }
}

}  // namespace mirt::bake
