#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace mirt::playtest {

class Answer;

// Something that a press would reach now.
struct Target {
  std::string path;
  Vec2 pixel;
  int presses = 0;  // So far on this tour.
};

// Where the monkey has been, and whether it still gets anywhere.
class Tour {
 public:
  Tour();

  // Throws `Failure` on a screen that cannot be left: one that has long offered the same presses
  // or none, or a scene that no amount of pressing ends.
  std::vector<Target> Survey();
  // Counts the press and gives its pixel.
  Vec2 Press(const Target& target);

  void Report(Answer& answer) const;

 private:
  std::map<std::string, int> presses_;
  std::set<std::string> scenes_;
  std::string scene_;
  double arrivalTime_;
  std::vector<Target> offer_;
  double offerTime_;
  double longestStay_ = 0;
};

}  // namespace mirt::playtest
