// Writes the match-three levels into the source tree. See docs/content.md.

#include <cstdlib>
#include <fstream>

#include "engine/assets/data_file.h"
#include "engine/base/log.h"
#include "levelgen/tuning.h"

// Levels are written in order of their number. The first `DataError` ends the run with a failure
// code, and the files written before it stay.
int main() {
  using namespace mirt;
  try {
    for (const auto& [level, tuning] : levelgen::LoadTunings()) {
      // The text must be complete before the stream below opens the path: a hand-made level is
      // read from that same file, which opening for output empties.
      const std::string text = levelgen::LevelText(level, tuning);
      const std::string path = levelgen::LevelPath(level);
      // Without the flush, text could still be in the buffer when the stream is tested, and a
      // failed write would go unnoticed.
      if (!(std::ofstream(path) << text << std::flush))
        throw DataError(path + ": cannot be written");
    }
  } catch (const DataError& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
