#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace mirt {

// The places of large blocks in a span of addresses of their own, each block in the lowest place
// that it fits, and neighbouring free places joined. It allocates nothing, for the heap's own
// allocator keeps it.
class LargeBlocks {
 public:
  // Blocks start and end on a page.
  static constexpr std::size_t kGrain = 4096;
  // Blocks and free places between them, which the scenes keep far fewer of.
  static constexpr int kMostSpans = 1024;

  constexpr explicit LargeBlocks(std::size_t capacity) : capacity_(capacity) {}

  // The place of a new block of `bytes`, from the start; nothing where no place is left.
  std::optional<std::size_t> Take(std::size_t bytes);
  // Frees the block at `place`, and gives its size, or 0 where no block starts there.
  std::size_t Give(std::size_t place);
  // The size of the block at `place`, or 0 where no block starts there.
  std::size_t SizeAt(std::size_t place) const;

  std::size_t BytesHeld() const { return held_; }
  // Where the highest block ends, now and at most so far.
  std::size_t End() const;
  std::size_t MostEnd() const { return mostEnd_; }

 private:
  struct Span {
    std::size_t place = 0;
    std::size_t bytes = 0;
    bool isFree = false;
  };

  // The span that starts at `place`, if any.
  int Find(std::size_t place) const;
  void Insert(int at, Span span);
  void Erase(int at);

  // In order of place, from 0 to the end, with no free span last.
  std::array<Span, kMostSpans> spans_{};
  int count_ = 0;
  std::size_t capacity_;
  std::size_t held_ = 0;
  std::size_t mostEnd_ = 0;
};

}  // namespace mirt
