/*
 * Puts a fish, a food, money, a boss or a pet into the open tank. The command splits its first
 * word into a kind and a name, finds the spawner registered for that kind and hands it the name
 * and the position. The check for an open tank is made once, in Spawn, so the spawners rely on it
 * and must not be called without it.
 */
#include "playtest/spawn.h"

#include "core/state/creature_records.h"
#include "core/state/cs_fish.h"
#include "creatures/bosses/boss_spawning.h"
#include "creatures/pets/pet_spawning.h"
#include "playtest/command.h"
#include "playtest/source.h"
#include "tank/entities/fish.h"
#include "tank/entities/roster.h"
#include "tank/entities/spawning.h"
#include "tank/items/food.h"
#include "tank/items/money.h"
#include "tank/level/manager_game.h"

namespace mirt::playtest {
namespace {

// In the order of `E_FishChildId`, from `Small`.
constexpr std::string_view kSizes[] = {"Small", "Medium", "Large", "Star", "King"};

void SpawnFish(std::string_view name, Vec2 position) {
  // The name is split once more; without a size the fish keeps the one that it is created with.
  const auto [kind, size] = FirstStep(name);
  const E_FishId id = RequireId(kAllFish, kind);
  // An empty size is not found either, so both uses of the result first ask whether a size was
  // given.
  const auto* found = std::ranges::find(kSizes, size);
  if (!size.empty() && found == std::end(kSizes)) Fail("no size is called \"{}\"", size);
  // A kind without fish data becomes null here and ends in the same failure as a fish that could
  // not be added.
  Fish* fish = CS::HasFishData(id) ? UtilsMirt::AddNewFish(id, {.position = position}) : nullptr;
  if (!fish) Fail("{} cannot live in a tank", kind);
  // The place in kSizes is the distance from Small: "Large" is at 2, so it becomes Small plus 2.
  if (!size.empty()) fish->ChangeChildId(Offset(E_FishChildId::Small, int(found - kSizes)));
}

void SpawnFood(std::string_view name, Vec2 position) {
  const E_FoodQuality quality = RequireId(kAllFood, name);
  FoodOrigin origin;
  if (quality >= E_FoodQuality::Five) {
    // Food from Five upwards names a container, counted from kContainerClam: Five gives that one
    // and the quality after it the next.
    origin = {.idContainer = kContainerClam + ToInt(quality) - ToInt(E_FoodQuality::Five),
              .isFromVTTankToolbar = true};
  }
  UtilsMirt::AddNewFood(quality, position, origin);
}

void SpawnMoney(std::string_view name, Vec2 position) {
  UtilsMirt::AddNewMoney(RequireId(kAllMoney, name), position, false, 0);
}

void SpawnBoss(std::string_view name, Vec2 position) {
  UtilsMirt::AddNewBoss(RequireId(kAllBosses, name), position);
}

void SpawnPet(std::string_view name, Vec2 position) {
  const auto record = UtilsMirt::CreatePetSaved(RequireId(kAllPets, name));
  // The run's list and the new pet get the same record.
  AddToRun(RunList(GB.petAdventure, GB.petVTTank), record);
  UtilsMirt::AddNewPet(record, {.position = position});
}

void Spawn(Session&, Arguments& arguments, Answer&) {
  const std::string id = arguments.Word();
  // Braces evaluate from left to right, so the first number is the first coordinate. Parentheses
  // would leave the order open.
  const Vec2 position{arguments.Number(), arguments.Number()};
  const auto [kind, name] = FirstStep(id);
  const Spawner* spawner = Registered<Spawner>::Find(kind);
  if (!spawner) Fail("there is no kind \"{}\"", kind);
  if (!ManagerGame::instance) Fail("no tank is open");
  spawner->spawn(name, position);
}

const Registered<Spawner> kSpawners[] = {{"fish", {SpawnFish}},
                                         {"food", {SpawnFood}},
                                         {"money", {SpawnMoney}},
                                         {"boss", {SpawnBoss}},
                                         {"pet", {SpawnPet}}};
const Registered<Command> kSpawn("spawn", Spawn);

}  // namespace
}  // namespace mirt::playtest
