#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mirt {
class Text;
}

namespace mirt::tour {

// Finds the texts that do not fit their boxes or cannot be drawn, and prints each fault once.
class Proofreader {
 public:
  // Every text that is switched on, also one that is scrolled out of sight or covered.
  void ReadScreen(std::string_view stop);
  void Complain(const std::string& fault);
  bool IsContent() const { return faults_.empty(); }

  // The keys whose texts, in that language, were on none of the screens.
  std::vector<std::string> UnseenKeys(std::string_view language) const;

 private:
  void Read(const Text& text, std::string_view stop);

  std::set<std::string> faults_;
  std::set<std::string> seen_;
};

}  // namespace mirt::tour
