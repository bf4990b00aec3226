#pragma once

namespace mirt {

// A software rasteriser keeps its textures on the heap, and most of a scene's loading would go to
// the first touch of fresh memory. This has the heap reuse what the last scene freed, and grow in
// huge pages where the system offers them. Only the first call does anything.
void TuneHeapForTextures();

}  // namespace mirt
