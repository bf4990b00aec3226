#pragma once

#include "engine/base/color.h"

namespace mirt {

// How one object's pictures are altered. With every value at its default nothing is, and the
// plainest shader draws it.
struct Look {
  float alphaDissolve = 1;  // 1 is whole; towards 0 it crumbles away.
  float glowDissolve = 1;   // The same, with a glowing edge.
  float saturation = 1;
  float brightness = 1;
  float hue = 0;  // Turns of the colour wheel.

  // From 0, off, to 1.
  float hueShift = 0;  // The hue goes round with time.
  float rainbow = 0;
  float hologram = 0;
  float frozen = 0;
  float camouflage = 0;
  float burn = 0;
  float strongTint = 0;  // Replaces the picture's colours by shades of `tint`.

  Color tint;

  bool operator==(const Look&) const = default;
};

}  // namespace mirt
