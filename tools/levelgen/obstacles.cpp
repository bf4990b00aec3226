// The twists that put something on a board.

#include <algorithm>

#include "levelgen/sketch.h"

namespace mirt::levelgen {

using namespace match3;
using enum SquareTypes;

namespace {

// A wall is stored on both of its cells, so both must exist. `kRight` on one cell becomes `kLeft`
// on its neighbour, and asking again from either side finds the step already there. That is why
// looking at one cell is enough to avoid doubles.
void Wall(Sketch& sketch, Coord at, Coord step) {
  if (!sketch.Exists(at) || !sketch.Exists(at + step)) return;
  if (std::ranges::count(sketch[at].walls, step) > 0) return;
  sketch[at].walls.push_back(step);
  sketch[at + step].walls.push_back(-step);
}

// Mostly along the flow, where they part lanes without drying any up.
void AddWalls(Sketch& sketch) {
  const int lane = sketch.random.Int(1, 2);
  const int length = sketch.Scaled(1, 2);
  const bool isBroken = sketch.random.Chance(0.4f);
  const bool hasLedges = !sketch.plan.Has(Goal::Ingredients) && sketch.random.Chance(0.5f);
  // `x` is the distance from the middle, so one lane number picks a lane on either side.
  for (const Coord at : sketch.Where([&](Spot spot) { return spot.x == lane; })) {
    const Spot spot = sketch.SpotOf(at);
    // On a board of 9 rows with a length of 1, an unbroken wall runs along rows 3 to 5, and a
    // broken one along rows 0 to 2 and 6 to 8.
    if (isBroken ? spot.y > length : spot.y <= length) Wall(sketch, at, sketch.Outwards(at));
    // A ledge lies across the current, on the downstream side of a cell in the lower half. Boards
    // with an ingredients goal do without.
    if (hasLedges && spot.y == length && spot.floor < spot.top) Wall(sketch, at, sketch.current);
  }
}

void AddRocks(Sketch& sketch) { sketch.Cover(sketch.Figure(Dots()), UndestrBlock); }

void AddOctopus(Sketch& sketch) {
  // The middle is listed twice, so it has two of the four chances.
  const int x = sketch.OneOf({0, 0, 2, 3});
  const int floor = sketch.random.Int(0, 2);
  const Cells dens = sketch.Where([&](Spot spot) { return spot.x == x && spot.floor == floor; });
  // The dens come first, so that each has its layer before the blocks are laid around them. With
  // an even number of columns two dens lie side by side in the middle, and each is then also a
  // neighbour of the other.
  sketch.Cover(dens, ChocoSpread);
  for (const Coord den : dens) {
    const Coord aside = sketch.Outwards(den);
    // Some of these neighbours can be off the board, as the one downstream of a den on the floor
    // is. `Cover` passes over them.
    sketch.Cover({den + aside, den - aside, den + sketch.current}, ThrivingBlock);
  }
}

void AddInk(Sketch& sketch) { sketch.Cover(sketch.Figure(Heaps()), ThrivingBlock); }

void AddSponges(Sketch& sketch) {
  const Cells heap = sketch.Figure(Heaps());
  // The strength is drawn once, so the whole heap is asked for the same number of layers.
  sketch.Cover(heap, Marshmello, sketch.Scaled(1, 2));
}

void AddNets(Sketch& sketch) {
  Cells cells = sketch.Figure(sketch.random.Chance(0.5f) ? Heaps() : Carpets());
  // Every other cell, so that the pieces between them can still be moved.
  std::erase_if(cells, [&](Coord at) {
    // The sum tells the cells apart like a chessboard: `x` 1 with `top` 3 stays, `x` 1 with `top`
    // 4 goes. The two rows nearest the top are left free as well. With an even number of columns
    // both middle ones have `x` 0, so there two neighbours can stay.
    const Spot spot = sketch.SpotOf(at);
    return (spot.x + spot.top) % 2 == 1 || spot.top < 2;
  });
  sketch.Cover(cells, WireBlock, sketch.Scaled(1, 2));
}

void AddFossils(Sketch& sketch) {
  sketch.Put(sketch.Figure(Heaps()), {ItemsTypes::SPIRAL});
  // Some lie on the board from the start and more can fall in later. `AddSpawners` takes entrances
  // that have no spawner yet, so fossils, bombs and gifts on one board do not overwrite each
  // other's.
  sketch.AddSpawners(1, {{{ItemsTypes::SPIRAL}, 0.15f}});
}

void AddBombs(Sketch& sketch) {
  sketch.Put(sketch.Figure(Dots()), {ItemsTypes::TimeBomb});
  sketch.AddSpawners(1, {{{ItemsTypes::TimeBomb}, 0.08f}});
  // The range runs downwards, since a shorter timer is harder: a difficulty of 0.5 with no luck
  // gives 17.
  sketch.field.bombTimer = sketch.Scaled(20, 14);
}

void AddGifts(Sketch& sketch) {
  const std::vector<SingleSpawn> gifts[] = {
      {{{ItemsTypes::HORIZONTAL_STRIPED}, 0.1f}, {{ItemsTypes::VERTICAL_STRIPED}, 0.1f}},
      {{{ItemsTypes::MARMALADE}, 0.15f}},
      {{{ItemsTypes::HORIZONTAL_STRIPED}, 0.12f}},
      {{{ItemsTypes::MULTICOLOR}, 0.02f}, {{ItemsTypes::MARMALADE}, 0.08f}},
  };
  sketch.AddSpawners(1, sketch.random.Pick(gifts));
}

// Obstacles are added in the order of this table, whatever the order in the plan. It matters,
// because `Cover`, `Put` and `AddSpawners` pass over cells that earlier ones have taken. A twist
// without a row here has no effect in this step.
constexpr std::pair<Twist, void (*)(Sketch&)> kObstacles[] = {
    {Twist::Walls, AddWalls},     {Twist::Rocks, AddRocks},     {Twist::Octopus, AddOctopus},
    {Twist::Ink, AddInk},         {Twist::Sponges, AddSponges}, {Twist::Nets, AddNets},
    {Twist::Fossils, AddFossils}, {Twist::Bombs, AddBombs},     {Twist::Gifts, AddGifts},
};

}  // namespace

void AddObstacles(Sketch& sketch) {
  for (const auto& [twist, add] : kObstacles) {
    if (sketch.plan.Has(twist)) add(sketch);
  }
}

}  // namespace mirt::levelgen
