/*
 * Keeps the current language and looks up texts in it. SetLanguage changes `current` and
 * `translations` together and then tells the fonts and the listeners. Translate tries
 * `translations`, then the English catalog, and at last gives back the key.
 */
#include "core/localization/localization.h"

#include <optional>

#include "core/localization/catalog.h"
#include "engine/assets/asset_name.h"
#include "engine/assets/data_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/signal.h"
#include "engine/text/fonts.h"

namespace mirt {
namespace {

constexpr LanguageInfo kLanguages[] = {
    {"en", "English", "English"},
    {"zh-CN", "Chinese (Simplified)", "简体中文"},
    {"vi", "Vietnamese", "Tiếng Việt"},
    {"th", "Thai", "ไทย"},
    {"ko", "Korean", "한국어"},
    {"es", "Spanish", "Español"},
    {"it", "Italian", "Italiano"},
    {"ru", "Russian", "Русский"},
    {"fr", "French", "Français"},
    {"de", "German", "Deutsch"},
    {"pt-BR", "Portuguese (Brazil)", "Português"},
    {"ja", "Japanese", "日本語"},
};
// Takes the first row, so English has to stay at the head of the table.
constexpr const LanguageInfo& kEnglish = kLanguages[0];

// Points into kLanguages, which is why languages can be compared by address.
const LanguageInfo* current = &kEnglish;
Catalog translations;  // empty while the language is English

const LanguageInfo* FindLanguage(std::string_view code) {
  for (const LanguageInfo& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

// A file that is missing or has one malformed line gives an empty catalog. The change of language
// still goes through, and Translate then answers in English.
Catalog LoadCatalog(const LanguageInfo& language) {
  const std::string path = AssetPath(fmt::format("locale/{}.po", language.code));
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    LogWarning("There are no texts in {}: {} is missing.", language.name, path);
    return {};
  }
  try {
    return ParseCatalog(*text, path);
  } catch (const DataError& error) {
    LogError("{}", error.what());
    return {};
  }
}

}  // namespace

std::string Translate(std::string_view key) {
  // Loaded at the first call and kept, so the fallback outlasts changes of language.
  static const Catalog english = LoadCatalog(kEnglish);
  if (const auto found = translations.find(key); found != translations.end()) return found->second;
  if (const auto found = english.find(key); found != english.end()) return found->second;
  LogError("There is no text for the term \"{}\".", key);
  return std::string(key);
}

std::span<const LanguageInfo> Languages() { return kLanguages; }

bool HasLanguage(std::string_view code) { return FindLanguage(code) != nullptr; }

std::string_view CurrentLanguage() { return current->code; }

bool SetLanguage(std::string_view code) {
  const LanguageInfo* language = FindLanguage(code);
  if (!language || language == current) return false;
  current = language;
  translations = language == &kEnglish ? Catalog() : LoadCatalog(*language);
  SetTextLanguage(language->code);
  // Comes last, because LocalizedText rewrites its label on this signal and has to find the new
  // catalog in place.
  LanguageChanged().Emit();
  return true;
}

Signal<>& LanguageChanged() {
  static Signal<> signal;
  return signal;
}

}  // namespace mirt
