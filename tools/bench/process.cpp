/*
 * Starts this same program again as a child for one case and passes it the moment of launch in an
 * environment variable. That the variable is there marks the child, and its value, on a clock both
 * processes share, dates the start.
 */
#include "bench/process.h"

#include <cstdlib>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/timing.h"

namespace mirt::bench {
namespace {

constexpr const char* kLaunchVariable = "MIRT_BENCH_LAUNCH";

}  // namespace

bool RunInOwnProcess(std::string caseName) {
  std::string program = "bench";
  char* const arguments[] = {program.data(), caseName.data(), nullptr};
  setenv(kLaunchVariable, std::to_string(MillisecondsNow()).c_str(), 1);
  pid_t child = 0;
  const int error = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ);
  // Unset at once, so that this process does not pass for a child itself.
  unsetenv(kLaunchVariable);
  int status = 0;
  return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

bool IsOwnProcess() { return std::getenv(kLaunchVariable) != nullptr; }

double MillisecondsSinceLaunch() {
  const char* launch = std::getenv(kLaunchVariable);
  return launch ? MillisecondsNow() - std::strtod(launch, nullptr) : 0;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts this in kilobytes, so 204800 gives 200.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace mirt::bench
