// The twists that put something on a board.

#include <algorithm>

#include "levelgen/sketch.h"

namespace mirt::levelgen {

using namespace match3;
using enum SquareTypes;
using enum ItemsTypes;

namespace {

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
  for (const Coord at : sketch.field.levelSquares.Coords()) {
    const Spot spot = sketch.SpotOf(at);
    const bool isSideways = sketch[at].direction.row == 0;
    const int across = isSideways ? spot.y : spot.x;
    const int along = isSideways ? spot.x : spot.y;
    const Coord outwards = isSideways ? (spot.top < spot.floor ? kUp : kDown)
                                      : (at.col < sketch.Cols() / 2 ? kLeft : kRight);
    if (across != (isSideways ? 1 : lane)) continue;
    if (isBroken ? along > length : along <= length) Wall(sketch, at, outwards);
    if (hasLedges && !isSideways && along == length && spot.floor < spot.top) Wall(sketch, at, kDown);
  }
}

void AddRocks(Sketch& sketch) { sketch.Cover(sketch.Figure(Dots()), UndestrBlock); }

void AddOctopus(Sketch& sketch) {
  const int x = sketch.Cols() % 2 == 1 && sketch.random.Chance(0.5f) ? 0 : sketch.random.Int(2, 3);
  const int floor = sketch.random.Int(0, 2);
  const Cells dens = sketch.Where([&](Spot spot) { return spot.x == x && spot.floor == floor; });
  sketch.Cover(dens, ChocoSpread);
  for (const Coord den : dens) sketch.Cover({den + kLeft, den + kRight, den + kDown}, ThrivingBlock);
}

void AddInk(Sketch& sketch) { sketch.Cover(sketch.Figure(Heaps()), ThrivingBlock); }

void AddSponges(Sketch& sketch) {
  const Cells heap = sketch.Figure(Heaps());
  sketch.Cover(heap, Marshmello, sketch.Scaled(1, 2));
}

void AddNets(Sketch& sketch) {
  Cells cells = sketch.Figure(sketch.random.Chance(0.5f) ? Heaps() : Carpets());
  // Every other cell, so that the pieces between them can still be moved.
  std::erase_if(cells, [&](Coord at) { return (sketch.SpotOf(at).x + at.row) % 2 == 1 || at.row < 2; });
  sketch.Cover(cells, WireBlock, sketch.Scaled(1, 2));
}

void AddFossils(Sketch& sketch) {
  sketch.Put(sketch.Figure(Heaps()), {SPIRAL});
  sketch.AddSpawners(1, {{{SPIRAL}, 0.15f}});
}

void AddBombs(Sketch& sketch) {
  sketch.Put(sketch.Figure(Dots()), {TimeBomb});
  sketch.AddSpawners(1, {{{TimeBomb}, 0.08f}});
  sketch.field.bombTimer = sketch.Scaled(20, 14);
}

void AddGifts(Sketch& sketch) {
  const std::vector<SingleSpawn> gifts[] = {
      {{{HORIZONTAL_STRIPED}, 0.1f}, {{VERTICAL_STRIPED}, 0.1f}},
      {{{MARMALADE}, 0.15f}},
      {{{HORIZONTAL_STRIPED}, 0.12f}},
      {{{MULTICOLOR}, 0.02f}, {{MARMALADE}, 0.08f}},
  };
  sketch.AddSpawners(1, sketch.random.Pick(gifts));
}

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
