#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/base/random.h"
#include "levelgen/plan.h"

namespace mirt::levelgen {

using match3::Coord;
using Cells = std::vector<Coord>;

// A cell as a pattern sees it, which is the same on either side of the board's middle. The
// top is where the current comes from.
struct Spot {
  int x = 0;      // Cells from the middle column,
  int y = 0;      // from the middle row,
  int side = 0;   // from the nearer side,
  int top = 0;    // from the top
  int floor = 0;  // and from the bottom.
};

// Tells whether a cell belongs to a figure of that size, from 1 to 3.
using Pattern = bool (*)(Spot spot, int size);

// A board in the making.
struct Sketch {
  const Plan& plan;
  Random& random;
  Coord current = match3::kDown;
  match3::FieldData field;

  match3::SquareBlocks& operator[](Coord at) { return field.levelSquares[at]; }
  int Cols() const { return field.levelSquares.Cols(); }
  int Rows() const { return field.levelSquares.Rows(); }
  bool Exists(Coord at) const;
  Coord Mirror(Coord at) const { return {Cols() - 1 - at.col, at.row}; }
  Spot SpotOf(Coord at) const;
  // The step across the current that leads away from the middle.
  Coord Outwards(Coord at) const;

  // The cells that exist and are wanted.
  Cells Where(const std::function<bool(Spot)>& isWanted) const;
  // Those of one of the patterns, which grows with the difficulty.
  Cells Figure(std::span<const Pattern> patterns);
  // Where pieces enter, the nearest to the middle first.
  Cells Entrances() const;

  // A number between the two, by the difficulty and a little luck.
  int Scaled(int easiest, int hardest);
  int OneOf(std::initializer_list<int> choices) {
    return std::data(choices)[random.Index(static_cast<int>(choices.size()))];
  }

  // Whether a piece that is free to move will start there, and none has been chosen.
  bool IsOpen(Coord at) const;
  // Both pass over the cells that are not open.
  void Cover(const Cells& cells, match3::SquareTypes layer, int strength = 1);
  void Put(const Cells& cells, match3::Piece piece);
  // On the `pairs` entrances without one that are nearest to the middle, and their mirror images.
  void AddSpawners(int pairs, const std::vector<match3::SingleSpawn>& spawns);
};

// Patterns for what lies under the pieces, for what is piled up in their way, and for a few single
// things.
std::span<const Pattern> Carpets();
std::span<const Pattern> Heaps();
std::span<const Pattern> Dots();

// The steps that make a board, in their order.
void CutShape(Sketch& sketch);
void ShapeFlow(Sketch& sketch);
void LayGoal(Sketch& sketch, Goal goal);
void AddObstacles(Sketch& sketch);

// What a level with this goal asks for, once its boards are made.
void AddTargets(match3::LevelData& level, const Plan& plan, Goal goal, Random& random);

}  // namespace mirt::levelgen
