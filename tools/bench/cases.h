#pragma once

#include <string_view>
#include <vector>

namespace mirt::bench {

struct Figure {
  std::string_view name;
  double value;
};
using Figures = std::vector<Figure>;

// Each case has a source file of its own and a row in the table below.
Figures Sprites();

struct Case {
  std::string_view name;
  Figures (*run)();
};

inline constexpr Case kCases[] = {
    {"sprites", Sprites},
};

}  // namespace mirt::bench
