/*
 * Builds the starting data of the levels and rush scenes from two compact tables. BuildLevels and
 * BuildRushScenes walk their tables and let TankOf fill the fields that both modes share: fish
 * slots, gun price, boss waves and boss timer. Each then adds what belongs to its own mode, which
 * is goals and a reward pet for a level, or a reward percentage and a time for a rush scene. Both
 * run once, during static initialization.
 */
#include "core/state/cs_levels.h"

namespace mirt::CS {

namespace {

using enum E_FishId;
using enum E_BossId;

// The field names matter: TankOf reads fish, priceGun, bossSeconds, firstWave and laterWaves by
// name, from this type and from RushRow alike.
struct LevelRow {
  std::vector<E_FishId> fish;
  int goalMoney;
  int goalScore;
  int priceGun;
  int bossSeconds;
  std::vector<E_BossId> firstWave;
  std::vector<E_BossId> laterWaves;
};

// Position alone ties a row to its level, with nine rows for each of the five stages. Inserting or
// removing a row shifts every level after it. The first three rows have no bosses: both waves are
// empty, and the gun price and boss timer are 0.
const LevelRow kLevels[] = {
    // clang-format off
  // Stage 1
  {{Goldie},                   100,   50,   0,    0,   {},             {}},
  {{Goldie},                   300,   100,  0,    0,   {},             {}},
  {{Goldie, Piranha},          1000,  200,  0,    0,   {},             {}},
  {{Goldie, Piranha},          3000,  300,  350,  95,  {One},          {}},
  {{Goldie, Piranha},          4000,  400,  500,  105, {One},          {}},
  {{Goldie, Piranha},          5000,  1000, 600,  115, {Two},          {}},
  {{Goldie, Piranha},          6000,  1000, 750,  120, {Two},          {One, Two}},
  {{Goldie, Piranha},          7000,  1000, 850,  125, {Two},          {One, Two}},
  {{Goldie, Piranha},          8000,  1000, 1000, 125, {One, Two},     {}},
  // Stage 2
  {{Goldie, Urchin},           1000,  1000, 350,  95,  {Three},        {}},
  {{Goldie, Urchin, Starfish}, 2000,  1000, 350,  95,  {Three},        {One, Three}},
  {{Goldie, Urchin, Starfish}, 3000,  1000, 500,  95,  {Three},        {Two, Three}},
  {{Goldie, Urchin, Starfish}, 4000,  1000, 650,  105, {Two, Three},   {}},
  {{Goldie, Urchin, Starfish}, 5000,  1000, 850,  115, {Four},         {}},
  {{Goldie, Urchin, Starfish}, 6000,  1000, 1000, 120, {Four},         {One, Four}},
  {{Goldie, Urchin, Starfish}, 7000,  1000, 1200, 125, {Four},         {Two, Four}},
  {{Goldie, Urchin, Starfish}, 8000,  1000, 1400, 125, {Four},         {Three, Four}},
  {{Goldie, Urchin, Starfish}, 10000, 1000, 1600, 125, {Three, Four},  {}},
  // Stage 3
  {{Goldie, Booling},          2000,  1000, 500,  95,  {Five},         {}},
  {{Goldie, Booling, Jelly},   3000,  1000, 800,  95,  {Five},         {Two, Five}},
  {{Goldie, Booling, Jelly},   5000,  1000, 1200, 115, {Five},         {Three, Five}},
  {{Goldie, Booling, Jelly},   7000,  1000, 1700, 125, {Four, Five},   {}},
  {{Goldie, Booling, Jelly},   9000,  1000, 2000, 125, {Six},          {}},
  {{Goldie, Booling, Jelly},   11000, 1000, 2100, 125, {Six},          {Two, Six}},
  {{Goldie, Booling, Jelly},   13000, 1000, 2200, 125, {Six},          {Three, Six}},
  {{Goldie, Booling, Jelly},   15000, 1000, 2300, 125, {Six},          {Four, Six}},
  {{Goldie, Booling, Jelly},   18000, 1000, 2500, 125, {Five, Six},    {}},
  // Stage 4
  {{Mom},                      3000,  1000, 500,  95,  {Seven},        {}},
  {{Mom, Urchin},              5000,  1000, 1200, 120, {Seven},        {Four, Seven}},
  {{Mom, Urchin, Clam},        8000,  1000, 2000, 125, {Seven},        {Five, Seven}},
  {{Mom, Urchin, Clam},        11000, 1000, 2300, 125, {Six, Seven},   {}},
  {{Mom, Urchin, Clam},        14000, 1000, 2600, 125, {Eight},        {}},
  {{Mom, Urchin, Clam},        17000, 1000, 2900, 125, {Eight},        {Four, Eight}},
  {{Mom, Urchin, Clam},        20000, 1000, 3200, 125, {Eight},        {Five, Eight}},
  {{Mom, Urchin, Clam},        25000, 1000, 3500, 125, {Eight},        {Six, Eight}},
  {{Mom, Urchin, Clam},        30000, 1000, 4000, 125, {Seven, Eight}, {}},
  // Stage 5
  {{Mom, Piranha},             10000, 1000, 3000, 125, {Nine},         {One, Nine}},
  {{Mom, Piranha, UrchinRed},  15000, 1000, 3300, 125, {Nine},         {Two, Nine}},
  {{Mom, Piranha, UrchinRed},  20000, 1000, 3600, 125, {Nine},         {Three, Nine}},
  {{Mom, Piranha, UrchinRed},  25000, 1000, 4000, 125, {Nine},         {Four, Nine}},
  {{Mom, Piranha, Terrijaw},   30000, 1000, 4300, 125, {Nine},         {Five, Nine}},
  {{Mom, Piranha, Terrijaw},   40000, 1000, 4600, 125, {Nine},         {Six, Nine}},
  {{Mom, Piranha, Terrijaw},   50000, 1000, 5000, 125, {Nine},         {Seven, Nine}},
  {{Mom, Piranha, Terrijaw},   60000, 1000, 5500, 125, {Nine},         {Eight, Nine}},
  {{Mom, Piranha, Terrijaw},   90000, 1000, 6000, 125, {Seven, Nine},  {Eight, Nine}},
    // clang-format on
};

// Only odd-numbered levels have an entry, and _5_9 has none. The pet ids are written in full
// because E_PetId::Mom would clash with the fish Mom that the using enum above brings in.
const OrderedMap<E_LevelId, E_PetId> kChestPets = {
    {E_LevelId::_1_1, E_PetId::CollectMoneyBottom},
    {E_LevelId::_1_3, E_PetId::DropMoney},
    {E_LevelId::_1_5, E_PetId::AttackSword},
    {E_LevelId::_1_7, E_PetId::Mom},
    {E_LevelId::_1_9, E_PetId::Feeder},
    {E_LevelId::_2_1, E_PetId::AttackGhost},
    {E_LevelId::_2_3, E_PetId::AttackLamp},
    {E_LevelId::_2_5, E_PetId::AttackBiteBottom},
    {E_LevelId::_2_7, E_PetId::Sing},
    {E_LevelId::_2_9, E_PetId::Swallow},
    {E_LevelId::_3_1, E_PetId::SlowDownMoney},
    {E_LevelId::_3_3, E_PetId::AttackPopOut},
    {E_LevelId::_3_5, E_PetId::Director},
    {E_LevelId::_3_7, E_PetId::AttackBiteBottomHigh},
    {E_LevelId::_3_9, E_PetId::KeepFishUp},
    {E_LevelId::_4_1, E_PetId::CollectMoneyAround},
    {E_LevelId::_4_3, E_PetId::Lightning},
    {E_LevelId::_4_5, E_PetId::AttackThunder},
    {E_LevelId::_4_7, E_PetId::SaveLife},
    {E_LevelId::_4_9, E_PetId::AttackFire},
    {E_LevelId::_5_1, E_PetId::KeepFood},
    {E_LevelId::_5_3, E_PetId::Shield},
    {E_LevelId::_5_5, E_PetId::AttackFrozen},
    {E_LevelId::_5_7, E_PetId::AttackPoison},
};

// Has no goals, unlike LevelRow. The percentage is a float because some rows use halves, such as
// 7.5.
struct RushRow {
  std::vector<E_FishId> fish;
  int priceGun;
  float percentReward;
  float seconds;
  int bossSeconds;
  std::vector<E_BossId> firstWave;
  std::vector<E_BossId> laterWaves;
};

// A row's position becomes its index in DATA_RUSH, so reordering the rows changes which scene an
// index selects.
const RushRow kRushScenes[] = {
    // clang-format off
  {{Goldie, Piranha},          500,  5,    360, 110, {One},   {One, Two}},
  {{Goldie, Urchin, Starfish}, 1000, 7.5,  600, 115, {Three}, {Three, Four}},
  {{Goldie, Booling, Jelly},   1500, 10,   600, 120, {Five},  {Five, Six}},
  {{Mom, Urchin, Clam},        2000, 12.5, 900, 120, {Seven}, {Seven, Eight}},
  {{Mom, Piranha, Terrijaw},   2500, 15,   900, 120, {Nine},  {Eight, Nine}},
    // clang-format on
};

// A template, since the two row types share field names but no base type. Fields it does not set
// keep their defaults until the caller fills them.
template <class Row>
M_LevelData TankOf(const Row& row) {
  // Returns an empty slot past the end of the row's fish instead of reading out of range. A row
  // with {Goldie} fills slot1 and leaves slot2 and slot3 as nullopt. A fourth fish in a row would
  // be dropped silently.
  const auto slot = [&](std::size_t index) -> std::optional<M_SlotData> {
    if (index >= row.fish.size()) return std::nullopt;
    return M_SlotData{.fishId = row.fish[index]};
  };
  // Designated initializers have to follow the order in which M_LevelData declares its fields.
  return {.bossIds_1stTime = row.firstWave,
          .bossIds_NextTimes = row.laterWaves,
          .bossTimers = row.bossSeconds,
          .slot1 = slot(0),
          .slot2 = slot(1),
          .slot3 = slot(2),
          .priceGun = row.priceGun};
}

OrderedMap<E_LevelId, M_LevelData> BuildLevels() {
  OrderedMap<E_LevelId, M_LevelData> levels;
  for (E_LevelId id : kAllLevels) {
    // Ids count from 1 and the array from 0: the id with value 10 reads index 9, the first row of
    // Stage 2, with a money goal of 1000. A value of 0 or above 45 would fall outside the table.
    const LevelRow& row = kLevels[ToInt(id) - 1];
    // A reference to the entry in the map, so the lines below change the stored record and not a
    // copy.
    M_LevelData& level = levels[id] = TankOf(row);
    level.goalMoney = row.goalMoney;
    level.goalScore = row.goalScore;
    // Find gives null for a level without an entry, such as _1_2, and rewardPetId then keeps its
    // default. For _1_3 it becomes DropMoney.
    if (const E_PetId* pet = kChestPets.Find(id)) level.rewardPetId = *pet;
  }
  return levels;
}

std::vector<M_LevelData> BuildRushScenes() {
  std::vector<M_LevelData> scenes;
  for (const RushRow& row : kRushScenes) {
    // This reference holds only until the next emplace_back, which may move the elements, so it
    // must not outlive the pass.
    M_LevelData& scene = scenes.emplace_back(TankOf(row));
    scene.percentRewardRush = row.percentReward;
    scene.timeRush = row.seconds;
  }
  return scenes;
}

}  // namespace

// Keep these two definitions below the tables: globals in one source file are initialized from top
// to bottom, and the tables hold vectors built at run time. Initializers of globals in other
// source files cannot rely on this data being ready.
OrderedMap<E_LevelId, M_LevelData> DATA_LEVEL = BuildLevels();
std::vector<M_LevelData> DATA_RUSH = BuildRushScenes();

}  // namespace mirt::CS
