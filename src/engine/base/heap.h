#pragma once

#include <cstddef>

namespace mirt {

// A software rasteriser keeps its textures on the heap, and a scene frees them for the next to load
// its own. From this call on, blocks of a megabyte and more, the textures among them, come from a
// region of their own, where a texture's place is taken again by the next texture and not by small
// blocks, and where the system offers huge pages; the small ones are kept in huge pages too. Only
// the first call does anything; under a sanitizer, which keeps the heap itself, nothing. Gives
// whether large blocks now lie apart.
bool KeepLargeBlocksApart();

struct HeapUse {
  std::size_t bytes = 0;       // Of the blocks held, large and small.
  std::size_t largeBytes = 0;  // Of those in the large blocks' region.
};

HeapUse HeapInUse();

}  // namespace mirt
