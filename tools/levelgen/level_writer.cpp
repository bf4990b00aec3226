/*
 * Turns level data into indented text by joining strings, with no state kept between calls.
 * `WriteLevel` puts down the limits, the stars and the goals, then hands each board to
 * `WriteBoard`. That makes up to three grids of words, where a spelling function gives the word
 * for one cell, and then the lines for things with coordinates. Parts that hold nothing unusual
 * come back as empty strings, so they can be joined without a check.
 */
#include "levelgen/level_writer.h"

#include <algorithm>

#include <fmt/core.h>

#include "match3/level/words.h"

namespace mirt::levelgen {

using namespace match3;

namespace {

using Squares = Table<SquareBlocks>;

// A step that is not down, up or right is spelled "<", so this tells a bad step apart from no
// other.
std::string SpellArrow(Coord step) {
  return step == kDown ? "v" : step == kUp ? "^" : step == kRight ? ">" : "<";
}

std::string SpellCell(const SquareBlocks& cell) {
  std::string word = SpellLayers(cell.blocks);
  // The outline of a big block shows in the letter that stands for B: a size of 2 by 2 keeps B, 1
  // column by 2 rows becomes T, and 2 columns by 1 row becomes L.
  if (cell.bigBlock) {
    const Coord size = cell.bigBlock->size;
    std::ranges::replace(word, 'B', size.col == size.row ? 'B' : size.col < size.row ? 'T' : 'L');
  }
  return word;
}

// The "." for no item is also the usual word that `WriteBoard` passes for this grid, so a board
// without items gets no "pieces" grid. The two must stay equal.
std::string SpellItem(const SquareBlocks& cell) {
  return cell.item ? SpellPiece(cell.item->piece) : ".";
}
std::string SpellFlow(const SquareBlocks& cell) { return SpellArrow(cell.direction); }

// Nothing when every cell has the word that goes without saying.
std::string WriteGrid(std::string_view name, const Squares& squares,
                      std::string (*spell)(const SquareBlocks&), std::string_view usual = {}) {
  // A first pass finds the widest word, for the columns to line up, and whether the grid is needed
  // at all. Cells that do not exist have no say in either; their "-" fits the least width of 2.
  std::size_t width = 2;
  bool isNeeded = false;
  for (const Coord at : squares.Coords()) {
    if (!squares[at].exists) continue;
    width = std::max(width, spell(squares[at]).size());
    isNeeded |= spell(squares[at]) != usual;
  }
  if (!isNeeded) return {};

  std::string text = fmt::format("  {}\n", name);
  for (const Coord at : squares.Coords()) {
    const std::string word = squares[at].exists ? spell(squares[at]) : "-";
    if (at.col == 0) text += "    ";
    // Padding goes between words but not after the last. With a width of 3, "v" takes four
    // characters, the space included, and in the last column just one before the line ends. This
    // and the indent at column 0 rely on `Coords` going row by row.
    text += at.col + 1 < squares.Cols() ? fmt::format("{:{}} ", word, width) : word + '\n';
  }
  return text;
}

std::string WriteFittings(const SquareBlocks& cell, Coord at) {
  const std::string place = fmt::format("{} {}", at.col, at.row);
  std::string text;
  if (const std::optional<Coord>& to = cell.teleportCoordinatesLinked) {
    text += fmt::format("  teleport {} {} {}\n", place, to->col, to->row);
  }
  // A wall between columns 2 and 3 of row 5 is `kRight` on the left cell and `kLeft` on the right
  // one. It is written once, as "wall 2 5 >".
  for (const Coord step : cell.walls) {
    // The cell on the other side has the same wall.
    if (step == kDown || step == kRight)
      text += fmt::format("  wall {} {}\n", place, SpellArrow(step));
  }
  // The spawns of a cell share one line, as pairs of a piece and its chance after the coordinates.
  if (!cell.spawners.empty()) {
    text += "  spawner " + place;
    for (const SingleSpawn& spawn : cell.spawners) {
      text += fmt::format(" {} {}", SpellPiece(spawn.piece), spawn.chance);
    }
    text += '\n';
  }
  return text;
}

std::string WriteBoard(const FieldData& field) {
  const Squares& squares = field.levelSquares;
  std::string text = "\nboard\n" + WriteGrid("cells", squares, SpellCell) +
                     WriteGrid("pieces", squares, SpellItem, ".") +
                     WriteGrid("flow", squares, SpellFlow, "v");
  for (const Coord at : squares.Coords()) text += WriteFittings(squares[at], at);
  // The comparison is with a fresh `FieldData`, so the line stays out for whatever timer a board
  // has by default.
  if (field.bombTimer != FieldData().bombTimer)
    text += fmt::format("  bomb-timer {}\n", field.bombTimer);
  return text;
}

std::string SpellGoal(const TargetObject& goal) {
  switch (goal.kind) {
    case TargetKind::CollectItems:
    case TargetKind::Ingredients:
      return fmt::format("collect {} {}", SpellPiece(goal.piece), goal.count);
    case TargetKind::Stars:
      return fmt::format("{} {}", goal.ShowTheScore ? "score" : "stars", goal.count);
    case TargetKind::JellyBlock:
      return "jelly";
    case TargetKind::SolidBlock:
      return "solid";
    case TargetKind::SugarSquare:
      return "sugar";
    // This kind leaves the switch for the word at the end. With no default label, a compiler that
    // checks switches over enums can still point out a kind that was added and not handled.
    case TargetKind::Marshmello:
      break;
  }
  return "buried";
}

}  // namespace

// `Retune` later finds the limit and the star scores by the first word of a line: "moves",
// "seconds" or "stars". A goal such as "goal stars 2" begins with "goal" and so is left alone.
std::string WriteLevel(const LevelData& level) {
  std::string text =
      fmt::format("{} {}\ncolors {}\nstars {} {} {}\n", level.IsTimed() ? "seconds" : "moves",
                  level.limit, level.colorLimit, level.star1, level.star2, level.star3);
  for (const TargetObject& goal : level.targets) {
    text +=
        fmt::format("goal {}{}\n", SpellGoal(goal), goal.NotFinishUntilMoveOut ? " play-on" : "");
  }
  if (level.enableMarmalade) text += "marmalade\n";
  for (const FieldData& field : level.fields) text += WriteBoard(field);
  return text;
}

}  // namespace mirt::levelgen
