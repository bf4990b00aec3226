#include <exception>
#include <vector>

#include <fmt/core.h>

#include "bake/preview/preview.h"

namespace {

constexpr const char* kUsage = R"(Usage:
  bake sheet FOLDER|FILE... OUT.png   pictures and resting rigs, side by side
  bake strip FILE.rig CLIP|all OUT.png   frames of a clip
)";

int Run(std::string_view command, std::span<const mirt::Path> arguments) {
  if (command == "sheet" && arguments.size() >= 2 && arguments.back().extension() == ".png") {
    mirt::DrawSheet(arguments.first(arguments.size() - 1), arguments.back());
  } else if (command == "strip" && arguments.size() == 3) {
    mirt::DrawStrip(arguments[0], arguments[1].string(), arguments[2]);
  } else {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 2) return Run("", {});
    return Run(argv[1], std::vector<mirt::Path>(argv + 2, argv + argc));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
