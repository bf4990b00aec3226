/*
 * Turns the data of one board into a field, and fails at the first thing that breaks a rule. The
 * cells are read first, because they give the size and tell which squares exist. The other lines
 * are then applied in the order in which they stand, so an aim must come after the pieces it
 * refers to. Last, the finished field is settled once as a trial, to refuse a board with cells
 * that no piece can reach.
 */
#include "match3/level/board_reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/data_file.h"
#include "match3/level/words.h"
#include "match3/rules/falling.h"

namespace mirt::match3 {
namespace {

constexpr int kSmallestSide = 3;
constexpr int kMostRows = 9;
constexpr int kMostCols = 11;
constexpr int kLongestBombTimer = 99;
// In the order of `kCross`.
constexpr std::string_view kArrows = "v^><";

using Squares = Table<SquareBlocks>;

[[noreturn]] void FailAt(const DataNode& line, Coord at, std::string_view problem) {
  line.Fail(fmt::format("the cell {} {} {}", at.col, at.row, problem));
}

// Has to pass before a grid is read by coordinates, as the readers go through the squares and use
// row and column to find the word.
void CheckShape(const DataNode& grid, const Squares& squares) {
  if (std::ssize(grid.children) != squares.Rows()) {
    grid.Fail(fmt::format("the grid needs {} rows", squares.Rows()));
  }
  for (const DataNode& line : grid.children) {
    if (std::ssize(line.words) != squares.Cols()) {
      line.Fail(fmt::format("the row needs {} cells", squares.Cols()));
    }
  }
}

void CheckLayers(const DataNode& line, Coord at, const std::vector<SquareTypes>& layers) {
  // From the bottom up, each may only lie on those before it.
  const auto height = [](SquareTypes layer) {
    const BlockRules rules = RulesOf(layer);
    if (layer == SquareTypes::JellyBlock) return 0;
    if (rules.isSquareToClear) return 1;
    return rules.canMoveOut ? 2 : 3;
  };
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const BlockRules rules = RulesOf(layers[i]);
    // A kind may be repeated up to its number of strengths: with 2, a third layer of it fails.
    if (std::ranges::count(layers, layers[i]) > rules.strengths) {
      FailAt(line, at, "has too many layers of one kind");
    }
    // Equal neighbours are let through as one stronger block. Otherwise the height must rise, so
    // two different kinds of the same height cannot be stacked.
    const bool isBadlyStacked =
        i > 0 && layers[i] != layers[i - 1] && height(layers[i]) <= height(layers[i - 1]);
    if (isBadlyStacked || (rules.undestroyable && layers.size() > 1)) {
      FailAt(line, at, "has layers that cannot lie on each other");
    }
  }
}

void AnchorBigBlocks(const DataNode& grid, Squares& squares) {
  // Gives the size that a cell's word asks for, or nothing when the cell is off the board, already
  // claimed, or not of a big block.
  const auto looseSizeAt = [&](Coord at) -> std::optional<Coord> {
    if (!squares.Contains(at) || squares[at].bigBlock) return std::nullopt;
    return BigBlockSize(grid.children[at.row].Word(at.col));
  };
  // The first unclaimed cell met becomes the anchor, and each cell of its block must be unclaimed
  // and name the same size. A 2 x 2 block is thus written in four cells. Claimed cells are passed
  // over afterwards, which keeps equal blocks apart when they touch.
  for (const Coord anchor : squares.Coords()) {
    const std::optional<Coord> size = looseSizeAt(anchor);
    if (!size) continue;
    const BigBlockPlace place{anchor, *size};
    for (const Coord at : place.Cells()) {
      if (looseSizeAt(at) != size) FailAt(grid, anchor, "starts a big block that is not whole");
      squares[at].bigBlock = place;
    }
  }
}

Squares ReadCells(const DataNode& grid) {
  const int rows = static_cast<int>(grid.children.size());
  // The first row sets the width, and CheckShape holds the others to it. Without rows the width is
  // 0, and the size test refuses the grid.
  const int cols = rows > 0 ? static_cast<int>(grid.children[0].words.size()) : 0;
  if (std::min(rows, cols) < kSmallestSide || rows > kMostRows || cols > kMostCols) {
    grid.Fail(fmt::format("a board is from {0} x {0} to {1} x {2} cells", kSmallestSide, kMostCols,
                          kMostRows));
  }
  Squares squares(cols, rows);
  CheckShape(grid, squares);
  for (const Coord at : squares.Coords()) {
    const DataNode& line = grid.children[at.row];
    squares[at].exists = line.Word(at.col) != "-";
    if (!squares[at].exists) continue;
    const auto layers = ParseLayers(line.Word(at.col));
    if (!layers) FailAt(line, at, "has an unknown layer");
    CheckLayers(line, at, *layers);
    squares[at].blocks = *layers;
  }
  AnchorBigBlocks(grid, squares);
  return squares;
}

void ReadPieces(const DataNode& grid, Squares& squares, int colorLimit) {
  CheckShape(grid, squares);
  for (const Coord at : squares.Coords()) {
    const DataNode& line = grid.children[at.row];
    // A dot leaves the square without a fixed piece, and a dash repeats the gap from the cells.
    if (line.Word(at.col) == "." || line.Word(at.col) == "-") continue;
    if (!RulesOf(squares[at].Top()).canMoveIn) FailAt(line, at, "cannot hold a piece");
    squares[at].item = {.piece = ReadPiece(line, at.col, colorLimit)};
  }
}

Coord ToDirection(const DataNode& line, std::string_view arrow) {
  const std::size_t index = kArrows.find(arrow);
  // The length is tested as well, because find also succeeds for an empty word and for a run such
  // as "v^". A caret is at index 1 and gives kCross[1].
  if (arrow.size() != 1 || index == kArrows.npos) {
    line.Fail(fmt::format("\"{}\" is not an arrow", arrow));
  }
  return kCross[index];
}

void ReadFlow(const DataNode& grid, Squares& squares) {
  CheckShape(grid, squares);
  for (const Coord at : squares.Coords()) {
    if (!squares[at].exists) continue;
    const DataNode& line = grid.children[at.row];
    std::string_view word = line.Word(at.col);
    // A last "+" lets pieces enter here and a "!" forbids it; without either, enterSquare is left
    // as it was. The mark must come off first, since ToDirection takes a single character.
    if (word.ends_with('+') || word.ends_with('!')) {
      squares[at].enterSquare = word.ends_with('+');
      word.remove_suffix(1);
    }
    squares[at].direction = ToDirection(line, word);
  }
}

Coord ReadCoord(const DataNode& line, std::size_t index, const Squares& squares) {
  // A coordinate takes two words, so after the keyword the first starts at 1 and a second at 3.
  const Coord at{line.Integer(index), line.Integer(index + 1)};
  if (!squares.Contains(at) || !squares[at].exists) FailAt(line, at, "is not on the board");
  return at;
}

void ReadWall(const DataNode& line, Squares& squares) {
  const Coord at = ReadCoord(line, 1, squares);
  const Coord step = ToDirection(line, line.Word(3));
  squares[at].walls.push_back(step);
  // The wall is noted on both squares, with the step turned round for the neighbour. At the edge
  // of the board there is no neighbour to tell.
  if (squares.Contains(at + step)) squares[at + step].walls.push_back(-step);
}

void ReadSpawner(const DataNode& line, Squares& squares, int colorLimit) {
  std::vector<SingleSpawn>& spawners = squares[ReadCoord(line, 1, squares)].spawners;
  // The keyword and the coordinate take three words and each piece adds two, which makes 5 or 7.
  if (line.words.size() != 5 && line.words.size() != 7) {
    line.Fail("a spawner has one or two pieces, each with its chance");
  }
  float total = 0;
  // A second line for the same square replaces the first instead of adding to it.
  spawners.clear();
  for (std::size_t i = 3; i < line.words.size(); i += 2) {
    spawners.push_back({ReadPiece(line, i, colorLimit), line.Number(i + 1)});
    total += spawners.back().chance;
    // The sum is tested as it grows, so 0.7 and 0.4 fail at the second piece. A sum below 1 is
    // accepted.
    if (spawners.back().chance <= 0 || total > 1) line.Fail("chances are above 0, and 1 in all");
  }
}

void ReadAim(const DataNode& line, Squares& squares) {
  const Coord at = ReadCoord(line, 1, squares);
  std::optional<ItemForEditor>& item = squares[at].item;
  if (!item || item->piece.type != ItemsTypes::MARMALADE) FailAt(line, at, "has no marmalade");
  // Each aim line adds one position, so a marmalade can be given several by repeating the line.
  item->TargetMarmaladePositions.push_back(ReadCoord(line, 3, squares));
}

void ReadLine(const DataNode& line, FieldData& field, int colorLimit) {
  Squares& squares = field.levelSquares;
  const std::string& keyword = line.Keyword();
  if (keyword == "pieces") {
    ReadPieces(line, squares, colorLimit);
  } else if (keyword == "flow") {
    ReadFlow(line, squares);
  } else if (keyword == "wall") {
    ReadWall(line, squares);
  } else if (keyword == "teleport") {
    squares[ReadCoord(line, 1, squares)].teleportCoordinatesLinked = ReadCoord(line, 3, squares);
  } else if (keyword == "spawner") {
    ReadSpawner(line, squares, colorLimit);
  } else if (keyword == "aim") {
    ReadAim(line, squares);
  } else if (keyword == "bomb-timer") {
    field.bombTimer = ReadInRange(line, 1, 1, kLongestBombTimer);
  } else if (keyword == "no-shuffle") {
    field.noRegenLevel = true;
  } else if (keyword == "move-on") {
    // Moving on when no match is left also rules out the shuffle, so this word needs no
    // "no-shuffle" beside it.
    field.noRegenLevel = field.switchSublevelNoMatch = true;
  } else if (keyword != "cells") {
    line.Fail(fmt::format("a board has no \"{}\"", keyword));
  }
}

void CheckFlow(const DataNode& board, const FieldData& field) {
  const Layout layout(field);
  // The board as it is once every block that can go has gone.
  Grid grid(layout);
  for (const Coord at : layout.Cells()) {
    const SquareBlocks& cell = field.levelSquares[at];
    // This loop ends before the board is settled, so Settle does not get a layout that flows in a
    // circle.
    if (layout[at].orderInSequence == Layout::kEndless) FailAt(board, at, "flows in a circle");
    if (!cell.spawners.empty() && !layout[at].isEnterPoint) {
      FailAt(board, at, "has a spawner, but no pieces enter there");
    }
    // Only blocks that can never go are put in. A cell that is closed off by a breakable one
    // therefore passes.
    if (RulesOf(cell.Top()).undestroyable) grid[at].type = cell.Top();
  }
  Settle(grid);
  for (const Coord at : layout.Cells()) {
    // What is still vacant after settling gets no piece even with the breakable blocks gone.
    if (grid[at].IsVacant()) FailAt(board, at, "can never be refilled");
  }
}

}  // namespace

FieldData ReadBoard(const DataNode& board, int colorLimit) {
  // The squares must be there first, as the lines below look up and change them by coordinate.
  FieldData field{.levelSquares = ReadCells(board.Require("cells"))};
  for (const DataNode& line : board.children) ReadLine(line, field, colorLimit);
  CheckFlow(board, field);
  return field;
}

}  // namespace mirt::match3
