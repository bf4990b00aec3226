#include "engine/base/heap.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <malloc.h>

namespace mirt {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// Called through pointers, so that the compiler keeps every block that a test takes and frees.
void* (*volatile allocate)(std::size_t) = std::malloc;
void (*volatile release)(void*) = std::free;
void* (*volatile resize)(void*, std::size_t) = std::realloc;
void* (*volatile allocateZeroed)(std::size_t, std::size_t) = std::calloc;
void* (*volatile resizeArray)(void*, std::size_t, std::size_t) = reallocarray;
void* (*volatile alignedAllocate)(std::size_t, std::size_t) = memalign;

// The heap's own allocator stands only where no sanitizer does.
class LongHeapTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!KeepLargeBlocksApart()) GTEST_SKIP() << "The heap is the sanitizer's.";
  }
};

// In a heap shared with small blocks, the small ones that come after a texture is freed take its
// place, and the next texture of that size goes above them.
TEST_F(LongHeapTest, AFreedTexturesPlaceIsTakenAgainByTheNextOneAndNotBySmallBlocks) {
  // Where the C library keeps what is freed, as a heap that textures come and go in must, rather
  // than map each large block apart and unmap it when freed.
  mallopt(M_MMAP_MAX, 0);
  constexpr std::size_t kPage = 34 * kMegabyte;
  void* page = allocate(kPage);
  std::memset(page, 1, kPage);
  void* before = allocate(64);
  release(page);
  std::vector<void*> small;
  for (int i = 0; i < 100; ++i) small.push_back(allocate(200 + i));
  void* again = allocate(kPage);
  EXPECT_EQ(again, page);
  release(again);
  release(before);
  for (void* block : small) release(block);
}

TEST_F(LongHeapTest, LargeBlocksAreCountedAndKeepTheirBytesAsTheyChangeSize) {
  const HeapUse empty = HeapInUse();
  auto* grown = static_cast<std::uint8_t*>(allocate(1000));
  for (int i = 0; i < 1000; ++i) grown[i] = static_cast<std::uint8_t>(i);
  for (const std::size_t bytes : {3 * kMegabyte, 9 * kMegabyte, 5 * kMegabyte, std::size_t{2000}}) {
    grown = static_cast<std::uint8_t*>(resize(grown, bytes));
    ASSERT_NE(grown, nullptr);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(grown[i], static_cast<std::uint8_t>(i)) << bytes;
    std::memset(grown + 1000, 7, bytes - 1000);
    if (bytes >= kMegabyte) {
      EXPECT_GE(malloc_usable_size(grown), bytes);
      EXPECT_GE(HeapInUse().largeBytes - empty.largeBytes, bytes);
    }
  }
  EXPECT_EQ(HeapInUse().largeBytes, empty.largeBytes);
  release(grown);

  // A large block is clean when asked for so, though its place was written before.
  void* dirty = allocate(4 * kMegabyte);
  std::memset(dirty, 0xff, 4 * kMegabyte);
  release(dirty);
  auto* clean = static_cast<std::uint8_t*>(std::calloc(4 * kMegabyte, 1));
  EXPECT_EQ(clean, dirty);
  EXPECT_TRUE(std::all_of(clean, clean + 4 * kMegabyte, [](std::uint8_t b) { return b == 0; }));
  std::free(clean);

  // Alignments beyond a page come from the C library. The block held first puts the region's next
  // place off a huge page, where its start lies.
  void* held = allocate(kMegabyte);
  for (const std::size_t alignment : {std::size_t{64}, std::size_t{4096}, std::size_t{2} << 20}) {
    void* aligned = nullptr;
    ASSERT_EQ(posix_memalign(&aligned, alignment, 3 * kMegabyte), 0);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % alignment, 0u) << alignment;
    std::memset(aligned, 3, 3 * kMegabyte);
    std::free(aligned);
  }
  release(held);
  EXPECT_EQ(HeapInUse().largeBytes, empty.largeBytes);
}

// Where nothing can be given, the answer is the C library's: no block, and errno says why.
TEST_F(LongHeapTest, WhatCannotBeGivenIsRefusedAsTheCLibraryRefusesIt) {
  // Counts whose product overflows to a large block's size.
  constexpr std::size_t kCount = (std::size_t{1} << 44) + 1;
  const std::pair<const char*, void* (*)()> refused[] = {
      {"calloc overflowing", [] { return allocateZeroed(kCount, kMegabyte); }},
      {"reallocarray overflowing", [] { return resizeArray(nullptr, kCount, kMegabyte); }},
      {"malloc beyond the region", [] { return allocate(SIZE_MAX - 4096); }},
      {"memalign beyond the region", [] { return alignedAllocate(64, SIZE_MAX - 4096); }},
  };
  for (const auto& [name, call] : refused) {
    errno = 0;
    EXPECT_EQ(call(), nullptr) << name;
    EXPECT_EQ(errno, ENOMEM) << name;
  }

  void* block = nullptr;
  for (const std::size_t alignment : {std::size_t{0}, std::size_t{4}, std::size_t{24}}) {
    EXPECT_EQ(posix_memalign(&block, alignment, 2 * kMegabyte), EINVAL) << alignment;
  }
  EXPECT_EQ(block, nullptr);

  // A large block resized to nothing is freed.
  const std::size_t before = HeapInUse().largeBytes;
  EXPECT_EQ(resize(allocate(2 * kMegabyte), 0), nullptr);
  EXPECT_EQ(HeapInUse().largeBytes, before);
  EXPECT_EQ(malloc_usable_size(nullptr), 0u);
  release(nullptr);
}

// The libraries, the driver's among them, find the heap's own functions in the program: a block
// that one of them is given by one function and frees by another must have both from the heap.
TEST_F(LongHeapTest, TheLibrariesFindTheHeapsOwnFunctions) {
  const std::pair<const char*, void*> functions[] = {
      {"malloc", reinterpret_cast<void*>(&malloc)},
      {"free", reinterpret_cast<void*>(&free)},
      {"calloc", reinterpret_cast<void*>(&calloc)},
      {"realloc", reinterpret_cast<void*>(&realloc)},
      {"reallocarray", reinterpret_cast<void*>(&reallocarray)},
      {"malloc_usable_size", reinterpret_cast<void*>(&malloc_usable_size)},
      {"memalign", reinterpret_cast<void*>(&memalign)},
      {"aligned_alloc", reinterpret_cast<void*>(&aligned_alloc)},
      {"posix_memalign", reinterpret_cast<void*>(&posix_memalign)},
  };
  void* const library = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  for (const auto& [name, function] : functions) {
    EXPECT_EQ(dlsym(RTLD_DEFAULT, name), function) << name;
    EXPECT_NE(dlsym(library, name), function) << name;
  }
  dlclose(library);
}

TEST_F(LongHeapTest, ThreadsTakeAndFreeLargeBlocksAtOnce) {
  constexpr int kThreads = 6;
  std::vector<std::thread> threads;
  std::vector<int> faults(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &faults] {
      std::vector<std::pair<std::uint8_t*, std::size_t>> held;
      for (int i = 0; i < 300; ++i) {
        const std::size_t bytes = kMegabyte + static_cast<std::size_t>((i * 7919 + t) % 4096) * 512;
        auto* block = static_cast<std::uint8_t*>(allocate(bytes));
        std::memset(block, t + 1, bytes);
        held.emplace_back(block, bytes);
        if (held.size() > 4) {
          auto [oldest, size] = held.front();
          if (oldest[0] != t + 1 || oldest[size - 1] != t + 1) ++faults[t];
          release(oldest);
          held.erase(held.begin());
        }
      }
      for (auto [block, size] : held) release(block);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(faults, std::vector<int>(kThreads));
}

}  // namespace
}  // namespace mirt
