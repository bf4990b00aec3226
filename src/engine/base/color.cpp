/*
 * Reads hex colours into floats and gives nothing for malformed text.
 */
#include "engine/base/color.h"

#include <charconv>

namespace mirt {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Five digits count as the long form and fail the next test. "#f80" reads 15, 8 and 0, which
  // gives 1, 0.533 and 0, with opacity left at 1.
  const std::size_t digits = text.size() <= 4 ? 1 : 2;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  float channels[] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
      return std::nullopt;
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace mirt
