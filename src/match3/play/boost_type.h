/*
 * Lists the boosts and maps each to a fixed text name.
 */
#pragma once

#include <array>
#include <string_view>

namespace mirt::match3 {

enum class BoostType {
  ExtraMoves,
  Packages,
  Stripes,
  ExtraTime,
  Bomb,
  MulticolorCandy,
  FreeMove,
  ExplodeArea,
  Marmalade,
  None,
};

// Also the key of its stored count.
constexpr std::string_view NameOf(BoostType type) {
  // Must keep the order of the enum, whose value is the index: `Bomb` is 4 and finds the fifth
  // name.
  constexpr std::array kNames{"ExtraMoves",      "Packages", "Stripes",     "ExtraTime", "Bomb",
                              "MulticolorCandy", "FreeMove", "ExplodeArea", "Marmalade", "None"};
  return kNames[static_cast<int>(type)];
}

}  // namespace mirt::match3
