#pragma once

#include <array>
#include <optional>
#include <vector>

#include "match3/level/kinds.h"
#include "match3/level/table.h"
#include "match3/level/targets.h"

// A level as it was authored. docs/content.md describes its file.
namespace mirt::match3 {

inline constexpr int kCampaignLevels = 200;

enum class LIMIT { MOVES, TIME };

enum class Lesson { None = 0, Match = 1, Striped = 2, Package = 3, TimeBomb = 5 };

// What a spawner may drop in place of a plain piece. It has one or two of these.
struct SingleSpawn {
  Piece piece;
  float chance = 0;
};

struct ItemForEditor {
  Piece piece;
  std::vector<Coord> TargetMarmaladePositions;
};

struct BigBlockPlace {
  Coord originalPos;  // Its top left cell, which anchors it.
  Coord size;

  std::vector<Coord> Cells() const;
};

// One cell.
struct SquareBlocks {
  bool exists = true;
  std::vector<SquareTypes> blocks;  // Bottom layer first.
  std::optional<BigBlockPlace> bigBlock;
  Coord direction = kDown;
  // Whether new pieces enter here. Unless it is set they do where the flow comes from outside.
  std::optional<bool> enterSquare;
  std::optional<Coord> teleportCoordinatesLinked;
  std::vector<Coord> walls;  // The steps that are barred.
  std::vector<SingleSpawn> spawners;
  std::optional<ItemForEditor> item;

  SquareTypes Top() const;
  bool IsAnchorAt(Coord at) const { return bigBlock && bigBlock->originalPos == at; }
};

// One board.
struct FieldData {
  Table<SquareBlocks> levelSquares;
  int bombTimer = 15;
  bool noRegenLevel = false;           // It is never reshuffled...
  bool switchSublevelNoMatch = false;  // ...and may then give way to the next board.
};

// How many of the three scores `score` has reached.
int StarsFor(const std::array<int, 3>& starScores, int score);

struct LevelData {
  int levelNum = 0;
  LIMIT limitType = LIMIT::MOVES;
  int limit = 25;  // Moves or seconds. The driver's copy counts down.
  int colorLimit = 5;
  int star1 = 100;
  int star2 = 300;
  int star3 = 500;
  bool enableMarmalade = false;  // Each board starts with some.
  Lesson selectedTutorial = Lesson::None;
  std::vector<TargetObject> targets;
  std::vector<FieldData> fields;

  bool IsTimed() const { return limitType == LIMIT::TIME; }
  std::array<int, 3> StarScores() const { return {star1, star2, star3}; }
  int StarsFor(int score) const { return match3::StarsFor(StarScores(), score); }
  bool HasTarget(TargetKind kind) const;
  // Then no ingredient comes from a plain enter point.
  bool HasIngredientSpawner() const;
  // What the goal's counter starts at: pieces, layers, cells, stars or points.
  int AmountOf(const TargetObject& target) const;
};

}  // namespace mirt::match3
