/*
 * Compares the asset names written in C++ code with the files that exist. It first collects each
 * asset as the text and suffix that would name it, then scans the sources line by line for string
 * literals and reports those with an asset suffix but no asset. The scan is no parser: it carries
 * nothing from one line to the next.
 */
#include "bake/names.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "bake/kinds.h"
#include "engine/assets/data_file.h"

namespace mirt::bake {
namespace {

struct Literal {
  std::string text;
  std::string suffix;

  auto operator<=>(const Literal&) const = default;
};

std::set<Literal> ListAssets(const Path& assets) {
  std::set<Literal> names;
  for (const Kind& kind : Kinds()) {
    // Sounds and tunes share a literal, so their names keep the folder.
    const Path root = kind.literal == "_sound" ? assets : assets / kind.folder;
    for (const Path& file : FilesBelow(assets / kind.folder)) {
      if (IsShared(file) || file.extension() != kind.extension) continue;
      // So art/tiles/red.svg is known as "tiles/red" with _sprite, and sounds/pop.sound as
      // "sounds/pop" with _sound.
      names.insert({file.lexically_relative(root).replace_extension(), std::string(kind.literal)});
    }
  }
  return names;
}

// The string literals of a line of C++ up to its comment.
std::vector<Literal> LiteralsOf(std::string_view line) {
  std::vector<Literal> literals;
  for (std::size_t i = 0; i < line.size() && line.substr(i, 2) != "//"; ++i) {
    // A quote as a character literal would otherwise open a string and swallow the code after it.
    if (line.substr(i, 3) == "'\"'") i += 2;
    if (line[i] != '"') continue;
    const std::size_t start = ++i;
    while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
    // No closing quote on this line, so the rest of it is dropped.
    if (i >= line.size()) break;
    const std::string_view rest = line.substr(i + 1);
    // The suffix must touch the closing quote: "pop"_sound) gives _sound, while a space or bracket
    // right after the quote gives an empty suffix.
    const auto suffix = rest.substr(0, rest.find_first_not_of("_abcdefghijklmnopqrstuvwxyz"));
    literals.push_back({std::string(line.substr(start, i - start)), std::string(suffix)});
  }
  return literals;
}

bool NamesAnAsset(const Literal& literal) {
  // Kinds without a literal have an empty one in the table, so without the test for an empty
  // suffix every plain string would count as an asset. An empty text with a suffix is let through
  // unchecked.
  return !literal.text.empty() && !literal.suffix.empty() &&
         std::ranges::count(Kinds(), std::string_view(literal.suffix), &Kind::literal) > 0;
}

}  // namespace

std::vector<std::string> CheckNames(const Path& assets, const Path& sources) {
  if (!is_directory(sources)) throw DataError(sources.string() + ": is no folder");
  const std::set<Literal> known = ListAssets(assets);
  std::vector<std::string> errors;
  for (const Path& file : FilesBelow(sources)) {
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    const std::string code = LoadBytes(file);
    int lineNumber = 0;
    for (const std::string_view line : Split(code, "\n")) {
      ++lineNumber;
      for (const Literal& literal : LiteralsOf(line)) {
        if (!NamesAnAsset(literal) || known.contains(literal)) continue;
        errors.push_back(fmt::format("{}:{}: there is no asset \"{}\"{}", file.string(), lineNumber,
                                     literal.text, literal.suffix));
      }
    }
  }
  return errors;
}

}  // namespace mirt::bake
