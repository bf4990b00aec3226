/*
 * Draws random levels for a plan until one is sound. Attempt builds the boards first, since the
 * colours depend on the room they leave, and the targets on both. DesignBoard redraws a single
 * board until it is roomy and shows the plan's twists, and IsSound then judges the whole level.
 * One Random runs through all of it, so an added or moved draw changes what the same numbers give.
 * Neither loop has a limit, so the thresholds must stay within what the plans can meet.
 */
#include "levelgen/design.h"

#include <algorithm>

#include "engine/assets/data_file.h"
#include "levelgen/level_writer.h"
#include "levelgen/sketch.h"
#include "match3/level/level_reader.h"
#include "match3/rules/falling.h"

namespace mirt::levelgen {

using namespace match3;

namespace {

constexpr int kFewestLiveCells = 30;
constexpr float kSmallestLiveShare = 0.55f;
constexpr int kFewestGoalLayers = 8;
constexpr int kFewestCellsToCover = 24;
// A board with fewer cells than this is too cramped for six colours, or for five.
constexpr int kRoomForSix = 66;
constexpr int kRoomForFive = 44;
constexpr int kRushSeconds = 90;
constexpr std::uint64_t kDraftsApart = 1000;

// The cells that new pieces reach while every block still stands.
int CountLiveCells(const FieldData& field) {
  const Layout layout(field);
  Grid grid(layout);
  for (const Coord at : layout.Cells()) grid[at].type = field.levelSquares[at].Top();
  Settle(grid);
  return static_cast<int>(
      std::ranges::count_if(layout.Cells(), [&](Coord at) { return grid[at].CanBeMoved(); }));
}

// Whether it has neighbours across and along, without which few matches would ever include it.
bool IsWithinReach(const Layout& layout, Coord at) {
  return (layout.Exists(at + kLeft) || layout.Exists(at + kRight)) &&
         (layout.Exists(at + kUp) || layout.Exists(at + kDown));
}

// The share decides on large boards and the fixed number on small ones: 70 cells need 39 live
// ones, since the share is 38.5, while 50 cells need 30 rather than 28.
bool IsRoomy(const FieldData& field) {
  const Layout layout(field);
  const int live = CountLiveCells(field);
  return live >= kFewestLiveCells &&
         static_cast<float>(live) >=
             kSmallestLiveShare * static_cast<float>(layout.Cells().size()) &&
         std::ranges::all_of(layout.Cells(), [&](Coord at) { return IsWithinReach(layout, at); });
}

// A block twist counts only where it is the top layer of some cell, so one that is covered
// everywhere fails. Gifts count only where a cell's first spawner gives a bonus. Twists that reach
// the default are not looked for on the board, and pass.
bool Shows(const FieldData& field, Twist twist) {
  const auto has = [&](auto test) {
    return std::ranges::any_of(field.levelSquares.Coords(),
                               [&](Coord at) { return test(field.levelSquares[at]); });
  };
  const auto hasTop = [&](SquareTypes layer) {
    return has([=](const SquareBlocks& cell) { return cell.Top() == layer; });
  };
  switch (twist) {
    case Twist::Teleports:
      return has(
          [](const SquareBlocks& cell) { return cell.teleportCoordinatesLinked.has_value(); });
    case Twist::Walls:
      return has([](const SquareBlocks& cell) { return !cell.walls.empty(); });
    case Twist::Gifts:
      return has([](const SquareBlocks& cell) {
        return !cell.spawners.empty() && IsBonus(cell.spawners.front().piece.type);
      });
    case Twist::Rocks:
      return hasTop(SquareTypes::UndestrBlock);
    case Twist::Octopus:
      return hasTop(SquareTypes::ChocoSpread);
    case Twist::Ink:
      return hasTop(SquareTypes::ThrivingBlock);
    case Twist::Sponges:
      return hasTop(SquareTypes::Marshmello);
    case Twist::Nets:
      return hasTop(SquareTypes::WireBlock);
    default:
      return true;
  }
}

FieldData DesignBoard(const Plan& plan, Random& random) {
  // What lies under the pieces comes before what may stand on it.
  std::vector<Goal> goals = plan.goals;
  // Sorts a copy, since AddTargets goes by the plan's own order: Crates, Ice becomes Ice, Crates
  // for the laying alone.
  std::ranges::stable_partition(goals, [](Goal goal) { return goal != Goal::Crates; });
  while (true) {
    Sketch sketch{plan, random};
    CutShape(sketch);
    ShapeFlow(sketch);
    for (const Goal goal : goals) LayGoal(sketch, goal);
    AddObstacles(sketch);
    const auto isShown = [&](Twist twist) { return Shows(sketch.field, twist); };
    if (IsRoomy(sketch.field) && std::ranges::all_of(plan.twists, isShown)) return sketch.field;
  }
}

// Measures only the first board. A room of 70 gives six colours with the plan's difficulty as the
// chance, one of 50 without Boards or Teleports gives five, and one of 40 gives four or five. The
// first draw stands before the rush test, so swapping the two would shift the later draws of rush
// levels.
int ChooseColors(const LevelData& level, const Plan& plan, Random& random) {
  const int room = CountLiveCells(level.fields.front());
  if (room >= kRoomForSix && random.Chance(plan.difficulty) && !IsRushLevel(level.levelNum))
    return 6;
  const bool isCramped =
      room < kRoomForFive || plan.Has(Twist::Boards) || plan.Has(Twist::Teleports);
  return isCramped && random.Chance(0.5f) ? 4 : 5;
}

LevelData Attempt(int number, const Plan& plan, Random& random) {
  LevelData level{.levelNum = number};
  // The draw adds 0 or 1: a difficulty of 0.8 gives a third board with a chance of 0.4.
  const int boards = plan.Has(Twist::Boards) ? 2 + random.Chance(plan.difficulty / 2) : 1;
  for (int i = 0; i < boards; ++i) level.fields.push_back(DesignBoard(plan, random));
  level.colorLimit = ChooseColors(level, plan, random);
  level.enableMarmalade = plan.Has(Twist::Gifts) && random.Chance(0.5f);
  if (plan.Has(Twist::Clock)) {
    level.limitType = LIMIT::TIME;
    level.limit = IsRushLevel(number) ? kRushSeconds : 15 * random.Int(5, 8);
  } else {
    level.limit = random.Int(18, 26);
  }
  // Comes last, since targets read the colour limit, the kind of limit and the items laid on the
  // boards.
  for (const Goal goal : plan.goals) AddTargets(level, plan, goal, random);
  return level;
}

bool IsSound(const LevelData& level) {
  try {
    // Passes the draft through the game's own reader, whose DataError rules it out; the level that
    // it returns is not needed.
    ReadLevel(DataNode::Parse(WriteLevel(level), "draft"));
  } catch (const DataError&) {
    return false;
  }
  // Jelly needs an amount of 24, ice and crates need 8 layers, and other targets pass without a
  // count.
  return std::ranges::all_of(level.targets, [&](const TargetObject& target) {
    if (target.kind == TargetKind::JellyBlock) return level.AmountOf(target) >= kFewestCellsToCover;
    const bool countsLayers =
        target.kind == TargetKind::SugarSquare || target.kind == TargetKind::SolidBlock;
    return !countsLayers || level.AmountOf(target) >= kFewestGoalLayers;
  });
}

}  // namespace

LevelData Design(int level, int draft) {
  const Plan plan = PlanOf(level);
  // Level 12 gets the seeds 1012, 2012, 3012 and so on for its drafts. Levels below 1000 never
  // share one.
  Random random(level + kDraftsApart * (draft + 1));
  while (true) {
    LevelData attempt = Attempt(level, plan, random);
    if (IsSound(attempt)) return attempt;
  }
}

}  // namespace mirt::levelgen
