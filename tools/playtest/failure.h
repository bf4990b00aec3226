#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace mirt::playtest {

// Ends a command with "ok": false. The script goes on.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Failure(fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace mirt::playtest
