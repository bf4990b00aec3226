/*
 * Builds a JSON tree from the game's own entity lists and gives the part of it that a path asks
 * for. Each entry of `kLists` pairs a function that fetches entities with one that describes them.
 * `Describe` walks the fetched list, writes the position itself and leaves the rest to the
 * describer. Nothing is filtered by what the camera shows, so entities off the screen are listed
 * too.
 */
#include "core/state/gb.h"
#include "core/state/id_names.h"
#include "creatures/bosses/boss.h"
#include "creatures/pets/pet.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "playtest/source.h"
#include "playtest/tank_source.h"
#include "tank/entities/fish.h"
#include "tank/items/food.h"
#include "tank/items/money.h"
#include "tank/level/manager_game.h"

namespace mirt::playtest {
namespace {

void DescribeFish(const Entity& entity, Answer& answer) {
  answer.Add("id", NameOf(entity.fishId)).Add("record", *entity.fishComp->mFishSaved);
}

void DescribePet(const Entity& entity, Answer& answer) {
  answer.Add("id", NameOf(entity.petId)).Add("record", *entity.petComp->mPetSaved);
}

void DescribeFood(const Entity& entity, Answer& answer) {
  answer.Add("id", NameOf(entity.foodComp->foodQuality))
      .Add("record", *entity.foodComp->mFoodSaved);
}

void DescribeMoney(const Entity& entity, Answer& answer) {
  answer.Add("id", NameOf(entity.moneyComp->moneyId)).Add("record", *entity.moneyComp->mMoneySaved);
}

void DescribeBoss(const Entity& entity, Answer& answer) {
  answer.Add("id", NameOf(entity.bossId)).Add("record", *entity.bossComp->mBossSaved);
}

// A describer dereferences the component of its own kind unchecked, so a list must hold only
// entities that have it.
const Registered<TankList> kLists[] = {
    {"fish", {[] { return GB.fishCurrent_All; }, DescribeFish}},
    {"bosses", {[] { return GB.bossCurrent; }, DescribeBoss}},
    {"pets", {[] { return GB.petCurrent; }, DescribePet}},
    {"food",
     {[] {
        // Food is kept in four lists; the joined copy has them one after another, so the order is
        // by list first.
        EntityList all;
        for (const EntityList* list : {&GB.foodsCurrent, &GB.foodsCurrent_Food2,
                                       &GB.foodsCurrent_Food3, &GB.foodsCurrent_Food4}) {
          all.insert(all.end(), list->begin(), list->end());
        }
        return all;
      },
      DescribeFood}},
    {"money", {[] { return GB.moneyCurrent_All; }, DescribeMoney}},
};

json::Node Describe(const TankList& list) {
  json::Node entries{.kind = json::Node::Kind::Array};
  for (const Entity* entity : list.entities()) {
    // Empty elements leave no gap, so an index in the answer may be lower than the one in the
    // game's list.
    if (!entity) continue;
    const Vec2 position = entity->Position();
    const Vec2 pixel = WorldToScreen().Point(position);
    Answer entry;
    entry.Add("x", position.x).Add("y", position.y);
    // Turns y over to count from the opposite edge: on a screen 1000 high, 250 becomes 750.
    entry.Add("pixel", std::vector{RoundToInt(pixel.x), RoundToInt(ScreenSize().y - pixel.y)});
    list.describe(*entity, entry);
    json::AddChild(entries, "", entry.Node());
  }
  return entries;
}

json::Node GetTank(std::string_view path) {
  if (!ManagerGame::instance) Fail("no tank is open");
  Answer tank;
  // Every list is built whatever the path names; `Descend` picks from the finished tree.
  for (const auto& [name, list] : Registered<TankList>::All()) tank.Add(name, Describe(list));
  return Descend(tank.Node(), path);
}

const Registered<Source> kTank("tank", {GetTank});

}  // namespace
}  // namespace mirt::playtest
