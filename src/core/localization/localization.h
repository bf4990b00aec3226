#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mirt {

template <class... Args>
class Signal;

// The text of a key of assets/locale/ in the current language, or in English where that language
// has none. A key that English lacks too is logged as an error and stands for itself.
std::string Translate(std::string_view key);

// A key as a constant: calling it gives its text. A term without a key gives an empty text.
struct Term {
  std::string_view key;

  std::string operator()() const { return key.empty() ? std::string() : Translate(key); }
};

struct LanguageInfo {
  std::string_view code;
  std::string_view name;  // in English
  std::string_view nativeName;
};

// The languages that a player can choose.
std::span<const LanguageInfo> Languages();
bool HasLanguage(std::string_view code);

std::string_view CurrentLanguage();
// Gives true, and emits `LanguageChanged`, when the code is known and was not current already.
bool SetLanguage(std::string_view code);
Signal<>& LanguageChanged();

}  // namespace mirt
