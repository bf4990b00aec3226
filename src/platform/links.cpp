/*
 * Judges links by their opening characters and by the absence of control characters, and
 * percent-encodes text that is to go into one.
 */
#include "platform/links.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace mirt::platform {
namespace {

bool HasScheme(std::string_view link, std::string_view scheme) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  const auto isControl = [](unsigned char letter) { return letter < ' ' || letter == 0x7f; };
  return link.size() > scheme.size() &&
         std::ranges::equal(link.substr(0, scheme.size()), scheme, {}, lower) &&
         std::ranges::none_of(link, isControl);
}

}  // namespace

bool IsWebLink(std::string_view link) {
  return HasScheme(link, "http://") || HasScheme(link, "https://");
}

bool CanOpen(std::string_view link) {
  return IsWebLink(link) || HasScheme(link, "mailto:") || HasScheme(link, "market://");
}

std::string EscapeForLink(std::string_view text) {
  constexpr std::string_view kPlainMarks = "-._~";
  std::string escaped;
  for (const char letter : text) {
    const auto code = static_cast<unsigned char>(letter);
    // The bound keeps `isalnum` to ASCII whatever the locale, so each byte of a UTF-8 letter is
    // encoded: "é" becomes "%C3%A9".
    if ((code < 0x80 && std::isalnum(code)) || kPlainMarks.find(letter) != std::string_view::npos) {
      escaped += letter;
    } else {
      escaped += fmt::format("%{:02X}", code);
    }
  }
  return escaped;
}

}  // namespace mirt::platform
