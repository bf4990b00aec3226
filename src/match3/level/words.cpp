/*
 * Converts between the short words of level files and pieces or layers. Parsing a piece goes
 * through its spelling, so both directions share one set of rules. The `Parse` functions return
 * nothing for a bad word, while the `Read` ones report it through the line's `Fail`.
 */
#include "match3/level/words.h"

#include <fmt/core.h>

#include "engine/assets/data_file.h"

namespace mirt::match3 {
namespace {

// In the order of `SquareTypes`; a blank is a kind that cannot be a layer.
constexpr std::string_view kLayerLetters = "  swbcj uBmF";
constexpr std::pair<char, Coord> kBigBlocks[] = {{'B', {2, 2}}, {'T', {1, 2}}, {'L', {2, 1}}};

}  // namespace

std::string SpellPiece(Piece piece) {
  const std::string color = piece.color == kAnyColor ? "?" : std::to_string(piece.color);
  switch (piece.type) {
    case ItemsTypes::NONE:
      break;
    case ItemsTypes::MULTICOLOR:
      return "*";
    case ItemsTypes::MARMALADE:
      return color + 'm';
    case ItemsTypes::PACKAGE:
      return color + 'p';
    case ItemsTypes::VERTICAL_STRIPED:
      return color + 'v';
    case ItemsTypes::HORIZONTAL_STRIPED:
      return color + 'h';
    case ItemsTypes::INGREDIENT:
      return 'i' + color;
    case ItemsTypes::SPIRAL:
      return "@";
    case ItemsTypes::TimeBomb:
      return color + 't';
  }
  return color;
}

// Spells every kind and colour until one equals the word. "*" and "@" ignore the colour, so they
// match at the first one tried and come back with `kAnyColor`. Ingredients start at 0, which
// leaves "i?" unreadable.
std::optional<Piece> ParsePiece(std::string_view word) {
  for (int kind = 0; kind <= static_cast<int>(ItemsTypes::TimeBomb); ++kind) {
    const auto type = static_cast<ItemsTypes>(kind);
    const bool isIngredient = type == ItemsTypes::INGREDIENT;
    const int end = isIngredient ? kIngredientCount : kColorCount;
    for (int color = isIngredient ? 0 : kAnyColor; color < end; ++color) {
      if (SpellPiece({type, color}) == word) return Piece{type, color};
    }
  }
  return std::nullopt;
}

std::optional<std::vector<SquareTypes>> ParseLayers(std::string_view word) {
  std::vector<SquareTypes> layers;
  if (word == ".") return layers;
  for (const char letter : word) {
    // All big block letters become the one layer 'B', found at index 9, the value of `BigBlock`.
    // The shape is not kept here; `BigBlockSize` gets it from the same word.
    const std::size_t kind = kLayerLetters.find(BigBlockSize({&letter, 1}) ? 'B' : letter);
    // A blank needs its own test because `find` would locate it at index 0.
    if (letter == ' ' || kind == kLayerLetters.npos) return std::nullopt;
    layers.push_back(static_cast<SquareTypes>(kind));
  }
  return layers;
}

// Looks anywhere in the word, so "sT" gives 1 by 2. With several such letters, the order of the
// table decides.
std::optional<Coord> BigBlockSize(std::string_view word) {
  for (const auto& [letter, size] : kBigBlocks) {
    if (word.find(letter) != word.npos) return size;
  }
  return std::nullopt;
}

std::string SpellLayers(const std::vector<SquareTypes>& layers) {
  std::string word;
  // The layer's value is the index of its letter, so every big block is spelled "B" whatever its
  // shape.
  for (const SquareTypes layer : layers) word += kLayerLetters[static_cast<int>(layer)];
  return word.empty() ? "." : word;
}

Piece ReadPiece(const DataNode& line, std::size_t index, int colorLimit) {
  const std::string& word = line.Word(index);
  const std::optional<Piece> piece = ParsePiece(word);
  if (!piece) line.Fail(fmt::format("\"{}\" is not a piece", word));
  // Colours count from 0: a limit of 5 admits "4h" and refuses "5h". `kAnyColor` is -1 and passes.
  if (piece->color >= colorLimit)
    line.Fail(fmt::format("the colour of \"{}\" is not in play", word));
  return *piece;
}

int ReadInRange(const DataNode& line, std::size_t index, int least, int most) {
  const int value = line.Integer(index);
  if (value < least || value > most) {
    line.Fail(fmt::format("{} is not from {} to {}", value, least, most));
  }
  return value;
}

}  // namespace mirt::match3
