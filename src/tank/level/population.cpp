#include "tank/level/population.h"

#include <ranges>

#include "core/scenes/navigation.h"
#include "core/utils/delay.h"
#include "creatures/bosses/boss_spawning.h"
#include "creatures/pets/pet_spawning.h"
#include "screens/menu/guides.h"
#include "tank/entities/fish.h"
#include "tank/entities/roster.h"
#include "tank/entities/spawning.h"
#include "tank/items/food.h"
#include "tank/items/money.h"
#include "tank/level/first_level.h"
#include "tank/level/level_rules.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

using namespace UtilsMirt;

// The mode's saved records, the last first. A copy, since restoring may change the list.
template <class Record>
SharedList<Record> SavedRecords(SharedList<Record>& adventure, PerZenTank<Record>& zenTanks) {
  const SharedList<Record>* list = RunList(adventure, zenTanks);
  return list ? SharedList<Record>(list->rbegin(), list->rend()) : SharedList<Record>();
}

// The pets stay: they are the player's choice for this level.
void ForgetLastAdventure() {
  GB.fishAdventure.clear();
  GB.bossAdventure.clear();
  GB.foodAdventure.clear();
  GB.moneyAdventure.clear();
}

// A Zen tank has only the fish that were bought for it.
void SendShopping(ManagerGame& level) {
  constexpr float kGuideDelay = 1.2f;
  const auto goToShop = [&level] {
    GB.willDoActionAfterLoadingScene = true;
    ActionBackToMainMenu(level);
  };
  DoDelay(level, kGuideDelay, [&level, goToShop] { ShowPopupGuideZen({level, goToShop}); });
}

void InitFishes(ManagerGame& level) {
  const SharedList<M_FishSaved> saved = SavedRecords(GB.fishAdventure, GB.fishVTTank);
  for (const auto& record : saved) {
    if (!record->isHidden) RestoreFish(record);
  }
  if (!saved.empty()) return;
  if (isVirtualTank()) return SendShopping(level);

  // Also for a run that was saved before it had any fish.
  if (IsFirstLevel() && level.mGameSaved->moneyGreen == 0) {
    OfferFirstMoney(level);
  } else {
    AddStartingFish(false);
  }
}

void InitPets(bool isResumed) {
  if (isVirtualTank() || (IsAdventure() && isResumed)) {
    for (const auto& record : SavedRecords(GB.petAdventure, GB.petVTTank)) RestorePet(record);
  } else if (IsAdventure()) {
    for (auto& record : GB.petAdventure | std::views::reverse) {
      if (record->mEntitySaved.isInited) record = CreatePetSaved(record->petId);
      AddNewPet(record);
    }
    CalculatePetsTimerPreparing();
  } else {
    for (const E_PetId id : GB.ARRAY_SELECTED_PETS_RUSH | std::views::reverse) AddNewPet(id);
  }
}

}  // namespace

void Populate(ManagerGame& level, bool isResumed) {
  if (IsAdventure() && !isResumed) ForgetLastAdventure();
  InitFishes(level);
  InitPets(isResumed);
  for (const auto& record : SavedRecords(GB.bossAdventure, GB.bossVTTank)) RestoreBoss(record);
  if (GB.hasAliveBoss) level.EnableGun();
  // A wave that was announced but had not come is announced again.
  if (level.mGameSaved->isWaitingBoss) level.mGameSaved->didWarnBoss = false;
  for (const auto& record : SavedRecords(GB.foodAdventure, GB.foodVTTank)) RestoreFood(record);
  for (const auto& record : SavedRecords(GB.moneyAdventure, GB.moneyVTTank)) RestoreMoney(record);
}

void AddStartingFish(bool isJumpIn) {
  for (const E_FishId id : IsAdventure() ? StartingFishOfLevel(GB.levelId)
                                         : StartingFishOfRush(GB.idSceneRushCurrent)) {
    AddNewFish(id, {.isJumpIn = isJumpIn})->mFishSaved->isFirstFish = true;
  }
}

}  // namespace mirt
