/*
 * Counts and cuts text by what a reader sees as one character, with GLib repairing the bytes and
 * Pango finding the boundaries. Counting and cutting repair the text first, since CharacterStarts
 * walks it by code points and needs valid input.
 */
#include "engine/text/utf8.h"

#include <algorithm>

#include <pango/pango.h>

namespace mirt::utf8 {

std::string Repaired(std::string_view text) {
  // An empty view may hold a null pointer, so it does not go to GLib.
  if (text.empty()) return {};
  char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string repaired = valid;
  g_free(valid);
  return repaired;
}

std::string UpperCase(std::string_view text) {
  char* upper = g_utf8_strup(Repaired(text).c_str(), -1);
  std::string result = upper;
  g_free(upper);
  return result;
}

int CountCharacters(std::string_view text) {
  return static_cast<int>(CharacterStarts(Repaired(text)).size());
}

std::string FirstCharacters(std::string_view text, int count) {
  std::string valid = Repaired(text);
  const auto starts = CharacterStarts(valid);
  // With starts at 0, 1 and 4, a count of 2 keeps 4 bytes. A negative count keeps none, and one
  // past the end keeps all.
  if (count < std::ssize(starts) && !starts.empty()) valid.resize(starts[std::max(count, 0)]);
  return valid;
}

std::string WithoutLastCharacter(std::string_view text) {
  return FirstCharacters(text, CountCharacters(text) - 1);
}

std::vector<std::size_t> CharacterStarts(const std::string& text) {
  const int bytes = static_cast<int>(text.size());
  // Pango also describes the position after the last code point, hence one entry more.
  std::vector<PangoLogAttr> breaks(g_utf8_strlen(text.c_str(), bytes) + 1);
  pango_default_break(text.c_str(), bytes, nullptr, breaks.data(), static_cast<int>(breaks.size()));

  std::vector<std::size_t> starts;
  const PangoLogAttr* before = breaks.data();
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at), ++before) {
    if (before->is_cursor_position) starts.push_back(at - text.c_str());
  }
  return starts;
}

}  // namespace mirt::utf8
