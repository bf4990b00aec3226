// Fills the table of the match-three levels' tuning from the bot's games. See docs/content.md.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/log.h"
#include "levelgen/plan.h"
#include "leveltune/balance.h"
#include "leveltune/trial.h"
#include "playtest/failure.h"

namespace mirt::leveltune {
namespace {

// Enough for the rush to draw each of its levels several times.
constexpr int kMostSeeds = 200;

levelgen::Tuning FindSeed(int level) {
  levelgen::Tuning tuning = levelgen::LoadTunings().at(level);
  for (tuning.seed = 1; tuning.seed <= kMostSeeds; ++tuning.seed) {
    if (WinsOnSeed(level, tuning.seed)) return tuning;
  }
  playtest::Fail("the bot wins on no seed");
}

bool Tune(levelgen::Tuning (*step)(int level), int level) {
  try {
    levelgen::StoreTuning(level, step(level));
    return true;
  } catch (const std::exception& error) {
    // Not logged: the next game would take it for an error of its own.
    fmt::print(stderr, "Level {}: {}\n", level, error.what());
    return false;
  }
}

int Main(int argc, char** argv) {
  const std::string_view step = argc > 2 ? argv[1] : "";
  if (step != "limits" && step != "seeds") {
    std::fputs("usage: leveltune limits|seeds LEVEL...\n", stderr);
    return EXIT_FAILURE;
  }
  bool isOk = true;
  for (int i = 2; i < argc; ++i) {
    const int level = std::atoi(argv[i]);
    if (level < 1 || level > levelgen::kLastLevel) {
      LogError("There is no level {}", argv[i]);
      return EXIT_FAILURE;
    }
    isOk &= Tune(step == "limits" ? Balance : FindSeed, level);
  }
  return isOk ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace mirt::leveltune

int main(int argc, char** argv) { return mirt::leveltune::Main(argc, argv); }
