#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/assets/data_file.h"
#include "match3/level/level_reader.h"
#include "match3/level/words.h"
#include "match3/rules/grid.h"

// Levels on a line or two, for tables of cases. A '/' ends a row and a ';' a line.
namespace mirt::match3 {

struct Sketch {
  // In `pieces` a '.' is one of the colours 3 to 5, in diagonal stripes that match nowhere.
  std::string_view pieces;
  std::string_view cells;  // By default all are bare.
  std::string_view boardLines;
  std::string_view levelLines = "moves 20; goal collect 2 999";
};

inline std::string Indented(std::string_view text, std::string_view separator, int indent) {
  std::string lines;
  for (std::string_view line : Split(text, separator)) {
    if (line.starts_with(' ')) line.remove_prefix(1);
    lines += fmt::format("{:{}}{}\n", "", indent, line);
  }
  return lines;
}

inline std::string BoardText(const Sketch& sketch) {
  const DataNode pieces = DataNode::Parse(Indented(sketch.pieces, "/", 0), "pieces");
  std::string bare;
  std::string filled;
  for (std::size_t row = 0; row < pieces.children.size(); ++row) {
    const std::vector<std::string>& words = pieces.children[row].words;
    for (std::size_t col = 0; col < words.size(); ++col) {
      bare += words[col] == "-" ? " -" : " .";
      filled += ' ' + (words[col] == "." ? std::to_string(3 + (col + row) % 3) : words[col]);
    }
    bare += '/';
    filled += '/';
  }
  return "board\n  cells\n" + Indented(sketch.cells.empty() ? bare : sketch.cells, "/", 4) +
         "  pieces\n" + Indented(filled, "/", 4) + Indented(sketch.boardLines, ";", 2);
}

inline LevelData LevelOf(const Sketch& sketch, std::string_view moreText = {}) {
  const std::string text = "colors 6\nstars 30 500 1000\n" + Indented(sketch.levelLines, ";", 0) +
                           BoardText(sketch) + std::string(moreText);
  return ReadLevel(DataNode::Parse(text, "sketch"));
}

// A sketch as the rules see it.
struct SketchedGrid {
  explicit SketchedGrid(const Sketch& sketch) : field(LevelOf(sketch).fields[0]) {
    for (const Coord at : layout.Cells()) {
      const SquareBlocks& cell = field.levelSquares[at];
      grid[at].type = cell.Top();
      if (cell.item) grid[at].piece = cell.item->piece;
    }
  }

  FieldData field;
  Layout layout{field};
  Grid grid{layout};
};

inline void PrintTo(Coord at, std::ostream* out) { *out << at.col << ',' << at.row; }

}  // namespace mirt::match3
