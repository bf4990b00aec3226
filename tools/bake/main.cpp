/*
 * The command line of the baker: chooses a command by its word and its arguments, runs it and
 * turns the result into an exit status. That is 0 for success, 1 for errors found or thrown, and 2
 * for a call that fits no command.
 */
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "bake/build.h"
#include "bake/names.h"
#include "bake/preview/preview.h"

namespace mirt::bake {
namespace {

constexpr const char* kUsage = R"(Usage:
  bake build ASSETS OUTPUT CACHE         bake what has changed; $MIRT_BAKE_CACHE replaces CACHE
  bake names ASSETS SOURCES              check that the assets named in the code exist
  bake sheet FOLDER|FILE... OUT.png      pictures and resting rigs, side by side
  bake strip FILE.rig CLIP|all OUT.png   frames of a clip
  bake strip FILE.effect... OUT.png      frames of effects
)";

// Builds that share a cache also share the processors.
constexpr unsigned kThreadsWhenSharing = 4;

int Report(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  return errors.empty() ? 0 : 1;
}

int RunBuild(BuildOptions options) {
  options.threads = std::thread::hardware_concurrency();
  // A variable that is set but empty counts as unset.
  if (const char* shared = std::getenv("MIRT_BAKE_CACHE"); shared && *shared) {
    options.cache = shared;
    // Sixteen processors give 4 threads, two give 2. An unknown count is 0 and stays 0 here;
    // `Build` raises it to one.
    options.threads = std::min(options.threads, kThreadsWhenSharing);
  }
  return Report(Build(options).errors);
}

int Run(std::string_view command, std::span<const Path> arguments) {
  const std::size_t count = arguments.size();
  if (command == "build" && count == 3) return RunBuild({arguments[0], arguments[1], arguments[2]});
  if (command == "names" && count == 2) return Report(CheckNames(arguments[0], arguments[1]));
  // Without a .png at the end the usage is printed, so a forgotten output name cannot overwrite a
  // source file.
  if (command == "sheet" && count >= 2 && arguments.back().extension() == ".png") {
    DrawSheet(arguments.first(count - 1), arguments.back());
    return 0;
  }
  // This must come before the strip of a rig: with two effects and an output there are three
  // arguments, and the second effect would be taken for a clip.
  if (command == "strip" && count >= 2 && arguments[0].extension() == ".effect" &&
      arguments.back().extension() == ".png") {
    DrawEffectStrip(arguments.first(count - 1), arguments.back());
    return 0;
  }
  if (command == "strip" && count == 3) {
    DrawStrip(arguments[0], arguments[1].string(), arguments[2]);
    return 0;
  }
  fmt::print(stderr, "{}", kUsage);
  return 2;
}

}  // namespace
}  // namespace mirt::bake

int main(int argc, char** argv) {
  using namespace mirt::bake;
  try {
    // The empty command matches nothing, so this prints the usage and returns 2.
    if (argc < 2) return Run("", {});
    return Run(argv[1], std::vector<Path>(argv + 2, argv + argc));
  } catch (const std::exception& error) {
    return Report({error.what()});
  }
}
