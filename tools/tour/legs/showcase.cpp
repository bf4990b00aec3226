// A lively moment of each mode: the pictures of docs/screenshots/.

#include <initializer_list>

#include "tour/tour.h"

namespace mirt::tour {
namespace {

// In rows across the water.
void Stock(Tour& tour, std::initializer_list<std::string_view> things) {
  for (int i = 0; const std::string_view thing : things) {
    // Five to a row, so thirteen things make rows of five, five and three.
    const int row = i / 5;
    // Each row starts one unit further right, so the rows are staggered. The thing at index 7 has
    // row 1 and column 2, which gives x = -5.5 + 5.4 + 1 = 0.9 and y = 2.6 - 1.7 = 0.9.
    tour.Play("spawn {} {} {}", thing, -5.5f + 2.7f * (i % 5) + row, 2.6f - 1.7f * row);
    ++i;
  }
}

void Tanks(Tour& tour) {
  tour.Play("start adventure 5; bot 70");
  // Stocked after the bot has played and just before the stop, so that the things have had little
  // time to drift out of their rows or be eaten or collected.
  Stock(tour, {"fish.Goldie.Large", "money.Coin2", "fish.Goldie.King", "money.Gem1",
               "fish.Goldie.Large", "money.Coin2", "fish.Piranha"});
  tour.Play("wait 1; spawn boss.One 5 -0.5; bot 0.8; stop adventure");

  tour.Play("start rush 3; bot 200");
  Stock(tour, {"fish.Goldie.Large", "money.Coin2", "fish.Goldie.Star", "money.Gem1", "money.Coin2",
               "money.Gem2", "fish.Goldie.King", "money.Coin2", "fish.Piranha"});
  tour.Play("wait 1.5; stop rush");

  tour.Play("start zen");
  Stock(tour, {"fish.Guppy_Witch.Large", "fish.Carnivore_Pirate", "fish.Guppy_Rainbow.Large",
               "fish.Jelly", "fish.Guppy_Sunflower.Large", "fish.Ultravore_Bee", "fish.Mom",
               "fish.Carnivore_Ladybug", "fish.Guppy_Frozen.Large", "fish.Starfish", "fish.Clam",
               "pet.Sing", "pet.DropMoney"});
  tour.Play("wait 2.5; stop zen");
}

void Showcase(Tour& tour) {
  tour.Play("start menu 45; wait 5; stop menu");
  Tanks(tour);
  tour.Play(R"(
    start match3 18; bot 14; stop match3
    start pairs 118; bot 4; stop pairs
    start arena; bot 45; stop arena
    start gallery; bot 9; wait 1.6; stop gallery
  )");
}

const RegisteredLeg kLeg("showcase", Showcase);

}  // namespace
}  // namespace mirt::tour
