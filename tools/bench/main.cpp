// bench [CASE...] prints one line of JSON for each case, and runs them all by default.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <span>

#include <fmt/core.h>

#include "bench/cases.h"
#include "bench/process.h"

namespace mirt::bench {
namespace {

void Run(const Case& chosen) {
  // Doubled braces print as one; the object is closed by the last print.
  std::string line = fmt::format(R"({{"name":"{}")", chosen.name);
  for (const auto& [name, value] : chosen.run())
    line += fmt::format(R"(,"{}":{:.5g})", name, value);
  fmt::print("{}}}\n", line);
  std::fflush(stdout);
}

int RunAll(std::span<char* const> names) {
  std::vector<Case> chosen;
  for (const std::string_view name : names) {
    const Case* found = std::find_if(std::begin(kCases), std::end(kCases),
                                     [&](const Case& known) { return known.name == name; });
    // Names are checked before anything runs, so a misspelt one costs no time. Asking for help
    // ends with 0, a wrong name with 2.
    if (found == std::end(kCases)) {
      fmt::print(stderr, "Usage: bench [CASE...]\nThe cases are:\n");
      for (const Case& known : kCases) fmt::print(stderr, "  {}\n", known.name);
      return name == "--help" ? 0 : 2;
    }
    chosen.push_back(*found);
  }
  if (chosen.empty()) chosen.assign(std::begin(kCases), std::end(kCases));
  // A process started for one case runs it here; without this test it would go on to start
  // another.
  if (IsOwnProcess()) {
    Run(chosen.front());
    return 0;
  }
  bool haveAllRun = true;
  // The &= calls its right side even after a failure, so the later cases still run.
  for (const Case& next : chosen) haveAllRun &= RunInOwnProcess(std::string(next.name));
  return haveAllRun ? 0 : 1;
}

}  // namespace
}  // namespace mirt::bench

int main(int argc, char** argv) {
  try {
    return mirt::bench::RunAll({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
