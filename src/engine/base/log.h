#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace mirt {

enum class LogLevel { Info, Warning, Error };

// Writes one line to standard error.
void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Something outside the game went wrong in a way that is to be expected, such as a lost network.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Something is broken. A scripted run fails on an error that it did not expect.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// The errors logged since the last call, oldest first. Only the first hundred are kept.
std::vector<std::string> TakeLoggedErrors();

// Ends the program because its own logic is at fault.
[[noreturn]] void Panic(std::string_view message);

}  // namespace mirt
