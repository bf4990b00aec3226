#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace mirt {
class Text;
class SceneObject;
struct Surround;
}  // namespace mirt

namespace mirt::tour {

// Finds what a player would see amiss, and prints each fault once.
class Proofreader {
 public:
  // Every text that is switched on, also one that is scrolled out of sight or covered: whether it
  // fits its box, can be drawn, is large enough and shows whole. And every picture: whether its
  // edge runs across the screen.
  void ReadScreen(std::string_view stop);
  // Where the running animations take what they move, through the rest of their course.
  void ReadMotion(std::string_view stop);
  void Complain(const std::string& fault);
  template <class... Args>
  void Complain(std::string_view stop, fmt::format_string<Args...> fault, Args&&... args) {
    Report(stop, fmt::format(fault, std::forward<Args>(args)...));
  }
  bool IsContent() const { return faults_.empty(); }

  // The keys whose texts, in that language, were on none of the screens.
  std::vector<std::string> UnseenKeys(std::string_view language) const;

 private:
  void Read(const Text& text, std::string_view stop);
  void Report(std::string_view stop, const std::string& fault);

  std::set<std::string> faults_;
  std::set<std::string> seen_;
};

}  // namespace mirt::tour
