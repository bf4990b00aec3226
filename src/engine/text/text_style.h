#pragma once

#include "engine/base/color.h"

namespace mirt {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Sizes are canvas pixels.
struct TextStyle {
  float size = 40;
  // Text that does not fit its box shrinks, but not below this.
  float smallestSize = 28;
  Color color;
  float outline = 0;
  Color outlineColor = kBlack;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wraps = true;
  // Reads <b> and <wave>. Off for whatever the player or the network wrote.
  bool hasMarkup = true;

  constexpr TextStyle Sized(float pixels) const {
    TextStyle style = *this;
    style.outline *= pixels / size;
    style.size = pixels;
    return style;
  }
  constexpr TextStyle Colored(Color fill) const {
    TextStyle style = *this;
    style.color = fill;
    return style;
  }
  constexpr TextStyle Aligned(Align across, VerticalAlign up = VerticalAlign::Middle) const {
    TextStyle style = *this;
    style.align = across;
    style.verticalAlign = up;
    return style;
  }
  constexpr TextStyle OnOneLine() const {
    TextStyle style = *this;
    style.wraps = false;
    return style;
  }
  constexpr TextStyle Plain() const {
    TextStyle style = *this;
    style.hasMarkup = false;
    return style;
  }

  bool operator==(const TextStyle&) const = default;
};

}  // namespace mirt
