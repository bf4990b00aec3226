/*
 * Places blocks first-fit in a sorted array of spans, taken and free, that covers everything from
 * 0 to the end without gaps. Take splits a free span or adds one at the end; Give joins a freed
 * span with its free neighbours. Nothing here locks.
 */
#include "engine/base/large_blocks.h"

#include <algorithm>

namespace mirt {

std::optional<std::size_t> LargeBlocks::Take(std::size_t bytes) {
  if (bytes == 0 || bytes > capacity_) return std::nullopt;
  // Whole pages only: 5000 bytes become 8192.
  bytes = (bytes + kGrain - 1) / kGrain * kGrain;
  for (int i = 0; i < count_; ++i) {
    Span& span = spans_[i];
    if (!span.isFree || span.bytes < bytes) continue;
    if (span.bytes > bytes) {
      // A split needs one more entry, so a full table fails here before anything has changed.
      if (count_ == kMostSpans) return std::nullopt;
      Insert(i + 1, {span.place + bytes, span.bytes - bytes, true});
    }
    spans_[i].bytes = bytes;
    spans_[i].isFree = false;
    held_ += bytes;
    return spans_[i].place;
  }
  const std::size_t end = End();
  if (count_ == kMostSpans || capacity_ - end < bytes) return std::nullopt;
  Insert(count_, {end, bytes, false});
  held_ += bytes;
  mostEnd_ = std::max(mostEnd_, end + bytes);
  return end;
}

std::size_t LargeBlocks::Give(std::size_t place) {
  int at = Find(place);
  if (at < 0) return 0;
  const std::size_t bytes = spans_[at].bytes;
  held_ -= bytes;
  spans_[at].isFree = true;
  if (at + 1 < count_ && spans_[at + 1].isFree) {
    spans_[at].bytes += spans_[at + 1].bytes;
    Erase(at + 1);
  }
  // The next span was joined first, so `at` still names the freed one here.
  if (at > 0 && spans_[at - 1].isFree) {
    spans_[at - 1].bytes += spans_[at].bytes;
    Erase(at);
    --at;
  }
  // Dropping a free last span keeps End at the highest taken block.
  if (at == count_ - 1) Erase(at);
  return bytes;
}

std::size_t LargeBlocks::SizeAt(std::size_t place) const {
  const int at = Find(place);
  return at < 0 ? 0 : spans_[at].bytes;
}

std::size_t LargeBlocks::End() const {
  return count_ == 0 ? 0 : spans_[count_ - 1].place + spans_[count_ - 1].bytes;
}

int LargeBlocks::Find(std::size_t place) const {
  const auto* begin = spans_.begin();
  const auto* end = begin + count_;
  const auto* found = std::lower_bound(
      begin, end, place, [](const Span& span, std::size_t at) { return span.place < at; });
  // A place inside a block, or one already free, counts as not found.
  if (found == end || found->place != place || found->isFree) return -1;
  return static_cast<int>(found - begin);
}

void LargeBlocks::Insert(int at, Span span) {
  std::copy_backward(spans_.begin() + at, spans_.begin() + count_, spans_.begin() + count_ + 1);
  spans_[at] = span;
  ++count_;
}

void LargeBlocks::Erase(int at) {
  std::copy(spans_.begin() + at + 1, spans_.begin() + count_, spans_.begin() + at);
  --count_;
}

}  // namespace mirt
