/*
 * Turns a fixed table of pets into display records in the current language. The table stores Term
 * values, and BuildPetTable calls them row by row, so each call returns a fresh table with the
 * text of that moment. It leaves DATA_PET alone; InitVarsWithLanguages assigns the result there.
 */
#include "core/state/cs_pets.h"

#include "core/localization/terms.h"

namespace mirt::CS {

namespace {

using enum E_PetId;
using namespace ScriptLocalization;

// The name is plain text and is not translated, while the other texts are Terms resolved at build
// time.
struct PetRow {
  E_PetId id;
  const char* name;
  Term description;
  Term speed;
  Term attack;
  Term rest;
};

// Follows the order of kChestPets, with AttackPopOutXtra added after AttackPopOut although no
// level there awards it. An empty {} marks a trait the row gives no word for, as with the speed of
// DropMoney.
constexpr PetRow kPets[] = {
    {CollectMoneyBottom, "Walking Mushroom", aCollects_coins_while_walking, Normal, {}, Normal},
    {DropMoney, "Banky Seahorse", aDrops_coins_without_being_fed, {}, {}, Long},
    {AttackSword, "Sharpy Swordfish", aStabs_monster_with_his, Normal, Normal, Short},
    {Mom, "Mommy", aGives_birth_to_baby, {}, {}, Long},
    {Feeder, "Dairy Fish", aDrops_food_for_Goldies, {}, {}, Long},
    {AttackGhost, "Little Casper", aScares_the_hell_out_of_monsters, {}, Strong, Long},
    {AttackLamp, "Misleading Lamp", aLights_up_and_attracts_monsters, Fast, {}, Normal},
    {AttackBiteBottom, "Rampage Crocodile", aBites_monsters_that_are_near_the_seafloor, Normal,
     Strong, Normal},
    {Sing, "Fairy Fish", aUplifting_your_fish, {}, {}, Long},
    {Swallow, "Savy Pelican", aProtects_small___medium_Goldies, {}, {}, Normal},
    {SlowDownMoney, "Sleepy Turtle", aSlows_down_the_falling_speed_of_coins, {}, {}, Long},
    {AttackPopOut, "Boomy Puffer", aBursts_out_to_huge_size, Slow, Strong, Long},
    {AttackPopOutXtra, "Hulk Puffer", aBursts_out_to_huge_size_xtra, Slow, Strong, Long},
    {Director, "Running Director", aDirects_your_fish_to_run_away, Maximum, {}, {}},
    {AttackBiteBottomHigh, "Happy T-Rex", aBites_monsters_that_are_at_the_bottom_or_in_the_m, Slow,
     Maximum, Long},
    {KeepFishUp, "Up Up Worm", aKeeps_fish_away_from_the_seafloor, Fast, {}, Short},
    {CollectMoneyAround, "Born Pink", aCollects_money_while_swimming, Fast, {}, Short},
    {Lightning, "Tesla Dolphin", aStrikes_lightning_on_large, Normal, {}, Long},
    {AttackThunder, "Thunder Crab", aStrikes_lightning_on_monsters, {}, Strong, Long},
    {SaveLife, "Reviver", aRevives_dead_fish_with_its_beautifu, Normal, {}, Normal},
    {AttackFire, "Fire Dragon", aBlows_deadly_flame_at_monsters, Slow, Strong, Long},
    {KeepFood, "Foody Snail", aSlows_down_the_falling_speed_of_food, {}, {}, Normal},
    {Shield, "Agent of Shield", aCreates_shields_for_all_large, {}, {}, Long},
    {AttackFrozen, "Icy Princess", aFreezes_a_monster_for_a_while, Normal, {}, Long},
    {AttackPoison, "Venomous Stargazer", aPoisons_a_monster_to_make, Slow, Normal, Long},
};

}  // namespace

OrderedMap<E_PetId, M_PetData> BuildPetTable() {
  OrderedMap<E_PetId, M_PetData> table;
  for (const PetRow& row : kPets) {
    // The values are matched to M_PetData by position, so speed, attack and rest must keep this
    // order: AttackSword passes Normal, Normal, Short. Empty Terms are called too. A repeated id
    // would overwrite the earlier row.
    table[row.id] = {row.id, row.name, row.description(), row.speed(), row.attack(), row.rest()};
  }
  return table;
}

}  // namespace mirt::CS
