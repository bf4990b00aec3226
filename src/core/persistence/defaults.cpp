/*
 * Fills a game state with the contents of a new profile. InitVarsDefault_Extra sets the frame
 * rate, the opening date and the daily rewards itself, and then hands the same state to
 * InitProgress, InitShop and InitRuns for their parts. Tables and lists get their full set of
 * entries here, so that later code can look up an id or index that was never played or bought.
 */
#include "core/persistence/defaults.h"

#include "core/daily/daily_shop.h"
#include "core/daily/dates.h"
#include "core/state/cs_progress.h"
#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "core/state/run_records.h"
#include "engine/base/random.h"

namespace mirt {
namespace {

// Begins at None, so PETS_INFO has a row for None as well.
constexpr IdRange<E_PetId> kPetsWithInfo{E_PetId::None, kAllPets.last};

template <class Value, class Id>
OrderedMap<std::string, Value> EmptyEntries(IdRange<Id> ids) {
  OrderedMap<std::string, Value> entries;
  for (Id id : ids) entries[KeyOf(id)] = {};
  return entries;
}

E_PetId RandomPet() { return kAllPets[RulesRandom().Index(kAllPets.size())]; }

void InitProgress(ProfileState& profile) {
  profile.SAVED_LEVELS = EmptyEntries<M_LevelSaved>(kAllLevels);
  profile.SAVED_STAGES = {};
  for (int stage = 0; stage < CS::NUMBER_STAGES; ++stage) profile.SAVED_STAGES[KeyOf(stage)] = {};
  profile.PETS_INFO = EmptyEntries<M_PetInfo>(kPetsWithInfo);
  profile.missionStatuses = EmptyEntries<int>(kAllMissions);
  profile.ARRAY_SELECTED_PETS_RUSH.clear();
  profile.vtTanks.assign(CS::QUANTITY_VT_TANK_MAX, {});
}

void InitShop(ProfileState& profile) {
  profile.ARRAY_FISH_SHOP = InitVarDefault_FishShop();
  profile.shopFish_IsBought.assign(CS::QUANTITY_FISH_SHOP, false);
  profile.shopMisc_IsBought.assign(kAllMisc.size(), false);
  profile.shopBackdrop_IsBought.assign(CS::QUANTITY_BACKDROP_MAX, false);
  // The first backdrop is owned from the start; RepairPurchases puts a tank with an unusable
  // backdrop back to this index.
  profile.shopBackdrop_IsBought.front() = true;
}

void InitRuns(SavedRuns& runs) {
  runs = {};
  runs.mGameSavedAdventure = std::make_shared<M_GameSaved>();
  for (int tank = 0; tank < CS::QUANTITY_VT_TANK_MAX; ++tank) {
    // Each tank needs a record of its own, since copies of one shared pointer would make the tanks
    // change together.
    runs.mGameSavedVTTank.push_back(std::make_shared<M_GameSaved>());
  }
}

}  // namespace

std::vector<E_FishId> InitVarDefault_FishShop() {
  std::vector<E_FishId> offers(CS::QUANTITY_FISH_SHOP);
  UtilsMirt::PrepareFishShop(offers);
  return offers;
}

std::vector<M_Reward> InitVarDefault_DailyRewards() {
  // The two pets are drawn separately, so both days may offer the same one.
  return {
      {.moneyId = E_MoneyId::Gem1, .quantity = 100},  {.moneyId = E_MoneyId::Gem2, .quantity = 300},
      {.moneyId = E_MoneyId::Gem3, .quantity = 500},  {.moneyId = E_MoneyId::Gem4, .quantity = 700},
      {.moneyId = E_MoneyId::Gem5, .quantity = 1000}, {.petId = RandomPet(), .quantity = 8},
      {.petId = RandomPet(), .quantity = 16},
  };
}

void InitVarsDefault_Extra(GameState& state) {
  state.FPS = CS::FPS_DEFAULT;
  state.dateOpen = UtilsMirt::FormatDateTime(CalendarNow());
  state.dailyRewards = InitVarDefault_DailyRewards();
  InitProgress(state);
  InitShop(state);
  InitRuns(state);
}

}  // namespace mirt
