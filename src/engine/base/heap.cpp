#include "engine/base/heap.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <type_traits>

#include <dlfcn.h>
#include <malloc.h>
#include <sys/mman.h>

#include "engine/base/large_blocks.h"

namespace mirt {
namespace {

constexpr std::size_t kHugePage = 2 << 20;
// Address space only, until it is used.
constexpr std::size_t kLargeRegion = std::size_t{4} << 30;

// Each of these sanitizers keeps the heap itself, and one that finds another allocator in its place
// crashes before main.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer) || __has_feature(hwaddress_sanitizer)
#define MIRT_HEAP_OF_THE_SANITIZER
#endif
#endif

// Large blocks lie apart from small ones. In one heap, small blocks that come to lie in a freed
// texture's place push the next texture of that size above them, so the heap grows by what nothing
// holds, and by as much as where the small blocks happen to lie, which changes from run to run.
// Apart, each in the lowest place that it fits, they reach little above the most held at once.
// Their pages stay with the process once touched: touching fresh memory costs more than unpacking
// a texture.
class LargeRegion {
 public:
  // Only the first call does anything. Until then, and if the system refuses the addresses, every
  // block comes from the C library.
  void Reserve() {
    const std::scoped_lock lock(mutex_);
    if (isReserved_) return;
    isReserved_ = true;
    void* addresses = mmap(nullptr, kLargeRegion + kHugePage, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (addresses == MAP_FAILED) return;
    // On a huge page's bounds, so that the system can give the region in huge pages.
    const auto address = reinterpret_cast<std::uintptr_t>(addresses);
    const std::uintptr_t aligned = (address + kHugePage - 1) / kHugePage * kHugePage;
    auto* start = reinterpret_cast<std::byte*>(aligned);
    madvise(start, kLargeRegion, MADV_HUGEPAGE);
    start_.store(start, std::memory_order_release);
  }

  bool IsReserved() const { return start_.load(std::memory_order_acquire) != nullptr; }

  void* Take(std::size_t bytes) {
    if (!start_.load(std::memory_order_acquire)) return nullptr;
    const std::scoped_lock lock(mutex_);
    const std::optional<std::size_t> place = blocks_.Take(bytes);
    return place ? start_.load(std::memory_order_relaxed) + *place : nullptr;
  }

  // By address, for the block may be any pointer at all, which the language leaves unordered
  // against the region's.
  bool Holds(const void* block) const {
    const std::byte* start = start_.load(std::memory_order_acquire);
    return start &&
           reinterpret_cast<std::uintptr_t>(block) - reinterpret_cast<std::uintptr_t>(start) <
               kLargeRegion;
  }

  // Frees a block that the region holds.
  void Give(void* block) {
    const std::scoped_lock lock(mutex_);
    if (blocks_.Give(PlaceOf(block)) == 0) std::abort();  // Not a block that was taken.
  }

  std::size_t SizeOf(const void* block) {
    const std::scoped_lock lock(mutex_);
    return blocks_.SizeAt(PlaceOf(block));
  }

  std::size_t BytesHeld() {
    const std::scoped_lock lock(mutex_);
    return blocks_.BytesHeld();
  }

 private:
  std::size_t PlaceOf(const void* block) const {
    return reinterpret_cast<std::uintptr_t>(block) -
           reinterpret_cast<std::uintptr_t>(start_.load(std::memory_order_relaxed));
  }

  std::mutex mutex_;
  LargeBlocks blocks_{kLargeRegion};
  std::atomic<std::byte*> start_ = nullptr;
  bool isReserved_ = false;
};

// Ready before the first call, which the loader makes before any constructor, and never destroyed:
// blocks are freed after static destructors have run too.
constinit LargeRegion largeRegion;
static_assert(std::is_trivially_destructible_v<LargeRegion>);

}  // namespace

#ifdef MIRT_HEAP_OF_THE_SANITIZER
bool KeepLargeBlocksApart() { return false; }
#endif

HeapUse HeapInUse() {
  const struct mallinfo2 library = mallinfo2();
  const std::size_t large = largeRegion.BytesHeld();
  return {library.uordblks + library.hblkhd + large, large};
}

}  // namespace mirt

#ifndef MIRT_HEAP_OF_THE_SANITIZER

// The C library's own allocator, under the names it gives for those who stand in for it.
extern "C" {
void* __libc_malloc(std::size_t bytes);
void __libc_free(void* block);
void* __libc_calloc(std::size_t count, std::size_t bytes);
void* __libc_realloc(void* block, std::size_t bytes);
void* __libc_memalign(std::size_t alignment, std::size_t bytes);
}

namespace mirt {
namespace {

// A texture, a still picture or an image as it is unpacked, which a scene holds and the next frees.
constexpr std::size_t kLargeBlock = 1 << 20;

void* TakeLarge(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t)) {
  if (bytes < kLargeBlock || alignment > LargeBlocks::kGrain) return nullptr;
  return largeRegion.Take(bytes);
}

std::size_t UsableSizeInTheLibrary(void* block) {
  using UsableSize = std::size_t (*)(void*);
  static const auto usableSize =
      reinterpret_cast<UsableSize>(dlsym(RTLD_NEXT, "malloc_usable_size"));
  return usableSize(block);
}

// Address space only, until it is used.
constexpr std::size_t kSmallReserve = 256 << 20;

// The small blocks too are used again where they were freed, and lie in huge pages where the
// system offers them: the textures under a megabyte among them, which the rasteriser reads every
// frame, and the driver's own. Mapping each apart would take fresh memory, 4 KB at a time.
void TuneSmallBlocks() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 2 * kSmallReserve);
  // The advice stays with the addresses when the block goes back to the heap.
  if (void* block = __libc_memalign(kHugePage, kSmallReserve)) {
    madvise(block, kSmallReserve, MADV_HUGEPAGE);
    __libc_free(block);
  }
}

}  // namespace

bool KeepLargeBlocksApart() {
  static const bool isApart = [] {
    TuneSmallBlocks();
    // Looked up now, on the thread that starts the renderer, rather than on the first call.
    UsableSizeInTheLibrary(nullptr);
    largeRegion.Reserve();
    return largeRegion.IsReserved();
  }();
  return isApart;
}

}  // namespace mirt

// The allocator of the whole process, the libraries' too: large blocks from their region, the rest
// from the C library.
extern "C" {

void* malloc(std::size_t bytes) noexcept {
  if (void* block = mirt::TakeLarge(bytes)) return block;
  return __libc_malloc(bytes);
}

void free(void* block) noexcept {
  if (mirt::largeRegion.Holds(block)) {
    mirt::largeRegion.Give(block);
  } else {
    __libc_free(block);
  }
}

void* calloc(std::size_t count, std::size_t bytes) noexcept {
  std::size_t total = 0;
  if (__builtin_mul_overflow(count, bytes, &total)) {
    errno = ENOMEM;
    return nullptr;
  }
  if (void* block = mirt::TakeLarge(total)) return std::memset(block, 0, total);
  return __libc_calloc(count, bytes);
}

size_t malloc_usable_size(void* block) noexcept {
  if (mirt::largeRegion.Holds(block)) return mirt::largeRegion.SizeOf(block);
  return mirt::UsableSizeInTheLibrary(block);
}

void* realloc(void* block, std::size_t bytes) noexcept {
  if (!mirt::largeRegion.Holds(block)) {
    void* large = block ? mirt::TakeLarge(bytes) : nullptr;
    if (!large) return block ? __libc_realloc(block, bytes) : malloc(bytes);
    std::memcpy(large, block, std::min(bytes, mirt::UsableSizeInTheLibrary(block)));
    __libc_free(block);
    return large;
  }
  if (bytes == 0) {
    free(block);
    return nullptr;
  }
  const std::size_t held = mirt::largeRegion.SizeOf(block);
  if (bytes <= held && bytes > held / 2) return block;
  void* moved = malloc(bytes);
  if (!moved) return nullptr;
  std::memcpy(moved, block, std::min(bytes, held));
  free(block);
  return moved;
}

void* reallocarray(void* block, std::size_t count, std::size_t bytes) noexcept {
  std::size_t total = 0;
  if (__builtin_mul_overflow(count, bytes, &total)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(block, total);
}

void* memalign(std::size_t alignment, std::size_t bytes) noexcept {
  if (void* block = mirt::TakeLarge(bytes, alignment)) return block;
  return __libc_memalign(alignment, bytes);
}

void* aligned_alloc(std::size_t alignment, std::size_t bytes) noexcept {
  return memalign(alignment, bytes);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t bytes) noexcept {
  if (alignment % sizeof(void*) != 0 || !std::has_single_bit(alignment)) return EINVAL;
  void* taken = memalign(alignment, bytes);
  if (!taken) return ENOMEM;
  *block = taken;
  return 0;
}

}  // extern "C"

#endif
