#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/level/kinds.h"
#include "match3/level/table.h"

namespace mirt {
struct DataNode;
}

// How level files spell things.
namespace mirt::match3 {

// "3" is a plain piece, "3h" a striped one, "?p" a package of any colour, "i0" an ingredient...
std::optional<Piece> ParsePiece(std::string_view word);
std::string SpellPiece(Piece piece);

// A letter a layer, from the bottom up; "." is none.
std::optional<std::vector<SquareTypes>> ParseLayers(std::string_view word);
std::string SpellLayers(const std::vector<SquareTypes>& layers);
// Each shape of big block has a letter of its own.
std::optional<Coord> BigBlockSize(std::string_view word);

// Both throw `DataError`.
Piece ReadPiece(const DataNode& line, std::size_t index, int colorLimit);
int ReadInRange(const DataNode& line, std::size_t index, int least, int most);

}  // namespace mirt::match3
