/*
 * Prints messages to standard error and keeps the errors, under a mutex, until they are taken.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace mirt {
namespace {

constexpr std::size_t kMostErrorsKept = 100;
// In the order of LogLevel, whose value is the index.
constexpr const char* kLevelNames[] = {"info", "warning", "error"};

std::mutex errorsMutex;
std::vector<std::string> errors;

}  // namespace

void Log(LogLevel level, std::string_view message) {
  // Not fmt::print, which throws when standard error is closed or its disk is full.
  std::fputs(fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], message).c_str(),
             stderr);
  if (level != LogLevel::Error) return;
  const std::lock_guard lock(errorsMutex);
  // Once the list is full, further errors are still printed but not kept.
  if (errors.size() < kMostErrorsKept) errors.emplace_back(message);
}

std::vector<std::string> TakeLoggedErrors() {
  const std::lock_guard lock(errorsMutex);
  // Empties the list too, which makes room again.
  return std::exchange(errors, {});
}

void Panic(std::string_view message) {
  Log(LogLevel::Error, message);
  std::abort();
}

}  // namespace mirt
