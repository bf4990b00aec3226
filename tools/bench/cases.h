/*
 * Lists the benchmark cases by the name used on the command line, each with a function that takes
 * no arguments and returns its named figures.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirt::bench {

struct Figure {
  std::string name;
  double value;
};
using Figures = std::vector<Figure>;

Figures Tank();
Figures TankGrowth();
Figures Sprites();
Figures Startup();
Figures Memory();
Figures Screens();

struct Case {
  std::string_view name;
  Figures (*run)();
};

inline constexpr Case kCases[] = {
    {"tank", Tank},       {"tank_growth", TankGrowth}, {"sprites", Sprites},
    {"startup", Startup}, {"memory", Memory},          {"screens", Screens},
};

}  // namespace mirt::bench
