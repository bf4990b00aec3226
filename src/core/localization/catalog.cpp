/*
 * Turns the text of a .po file into a map from key to translation. ParseCatalog goes line by line:
 * TakeKeyword strips a leading msgid or msgstr, Unquoted decodes the string that is left, and
 * `continued` tells which half of the latest entry it is added to. Entries are filtered only at
 * the end, because a string may be spread over several lines.
 */
#include "core/localization/catalog.h"

#include <optional>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/data_file.h"

namespace mirt {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool TakeKeyword(std::string_view& line, std::string_view keyword) {
  if (!line.starts_with(keyword)) return false;
  line = Trimmed(line.substr(keyword.size()));
  return true;
}

// None unless all of `quoted` is one string in quotes.
std::optional<std::string> Unquoted(std::string_view quoted) {
  if (!quoted.starts_with('"')) return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i < quoted.size(); ++i) {
    char character = quoted[i];
    // An unescaped quote has to be the last character: `"a" b` gives none, as does a string that
    // never closes.
    if (character == '"') return i + 1 == quoted.size() ? std::optional(text) : std::nullopt;
    if (character == '\\' && ++i < quoted.size()) {
      character = quoted[i] == 'n' ? '\n' : quoted[i] == 't' ? '\t' : quoted[i];
    }
    text += character;
  }
  return std::nullopt;
}

}  // namespace

Catalog ParseCatalog(std::string_view text, std::string_view fileName) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::string* continued = nullptr;  // what a line with only a string adds to
  int lineNumber = 0;
  for (std::string_view line : Split(text, "\n")) {
    ++lineNumber;
    line = Trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;
    if (TakeKeyword(line, "msgid")) {
      // Adding an entry may move the others in memory, so the pointer is taken afresh.
      continued = &entries.emplace_back().first;
    } else if (continued && TakeKeyword(line, "msgstr")) {
      continued = &entries.back().second;
    }
    const std::optional<std::string> piece = Unquoted(line);
    if (!piece || !continued) {
      throw DataError(
          fmt::format("{}:{}: expected msgid, msgstr or a string", fileName, lineNumber));
    }
    *continued += *piece;
  }

  Catalog catalog;
  for (auto& [key, translation] : entries) {
    // Of several translated entries with one key, the last wins.
    if (!key.empty() && !translation.empty()) catalog[key] = std::move(translation);
  }
  return catalog;
}

}  // namespace mirt
