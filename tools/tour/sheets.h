#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirt {
struct Bitmap;
}

namespace mirt::tour {

// Writes each picture of a leg to FOLDER/stops/NAME.png, and all of them, small and labelled, on
// FOLDER/LEG-1.png and so on. Throws `Failure` when it cannot.
class Sheets {
 public:
  Sheets(std::string folder, std::string leg);

  void Add(std::string_view name, const Bitmap& picture);
  void LayOut() const;

 private:
  std::string PathOf(std::string_view stop) const;

  std::string folder_;
  std::string leg_;
  std::vector<std::string> stops_;
  double aspect_ = 1;
};

}  // namespace mirt::tour
