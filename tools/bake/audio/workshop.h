#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirt::bake {

// A temporary folder in which other programs work on one asset. A failure is a `DataError`
// that names the asset.
class Workshop {
 public:
  explicit Workshop(std::string source);
  ~Workshop();
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  std::string Path(std::string_view name) const;

  // Runs a program, with no shell, and gives all that it printed.
  std::string Run(std::vector<std::string> command) const;

  [[noreturn]] void Fail(std::string_view message) const;

 private:
  std::string source_;
  std::string folder_;
};

}  // namespace mirt::bake
