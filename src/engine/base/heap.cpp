#include "engine/base/heap.h"

#include <cstdlib>
#include <utility>

#include <malloc.h>
#include <sys/mman.h>

namespace mirt {
namespace {

constexpr int kHugePage = 2 << 20;
// Address space only, until it is used. It holds the pages of the richest scene.
constexpr int kReserve = 256 << 20;

}  // namespace

void TuneHeapForTextures() {
  static bool isTuned = false;
  if (std::exchange(isTuned, true)) return;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
  // The advice stays with the addresses when the block goes back to the heap.
  if (void* block = std::aligned_alloc(kHugePage, kReserve)) {
    madvise(block, kReserve, MADV_HUGEPAGE);
    std::free(block);
  }
}

}  // namespace mirt
