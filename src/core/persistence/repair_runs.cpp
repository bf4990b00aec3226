/*
 * Repairs the saved runs and the objects in their tanks. RepairRuns first goes through the object
 * lists, where it drops null and unknown objects and brings the others into range, and then
 * through the run records, with stricter rules for the adventure than for the Zen tanks.
 * ForEachObjectList and CommonPartOf let the same code serve fish, pets, bosses, food and money,
 * although their records differ.
 */
#include "core/persistence/repair_runs.h"

#include "core/persistence/repairer.h"
#include "core/state/creature_records.h"
#include "core/state/cs_fish.h"
#include "core/state/cs_tank.h"
#include "core/state/gb.h"
#include "core/state/run_records.h"

namespace mirt {
namespace {

// Slots are indexed from 0 up to and including SLOT_7, so the list is one longer than that index.
constexpr std::size_t kToolbarSlots = CS::SLOT_7 + 1;
constexpr int kChestParts = 3;
constexpr std::size_t kZenFeedingDays = 6;
constexpr int kTankCorners = 4;
constexpr int kTentacleSegmentsMax = 8;
constexpr float kFarthest = 100;
constexpr float kLargestFactor = 20;
constexpr IdRange<E_FishChildId> kGrowthStages{E_FishChildId::None, E_FishChildId::King};
constexpr IdRange<E_AnimationState> kAnimationStates{E_AnimationState::None,
                                                     E_AnimationState::IntroTalk};

// Calls `visit` with each list of objects, of the adventure and of every Zen tank.
template <class Runs, class Visitor>
void ForEachObjectList(Runs& runs, Visitor visit) {
  // A kind has one list for the adventure and a group of lists for the Zen tanks. The lists hold
  // different record types, so `visit` has to accept each of them.
  const auto visitKind = [&](auto& adventure, auto& zenTanks) {
    visit(adventure);
    for (auto& list : zenTanks) visit(list);
  };
  visitKind(runs.fishAdventure, runs.fishVTTank);
  visitKind(runs.petAdventure, runs.petVTTank);
  visitKind(runs.bossAdventure, runs.bossVTTank);
  visitKind(runs.foodAdventure, runs.foodVTTank);
  visitKind(runs.moneyAdventure, runs.moneyVTTank);
}

template <class Record>
auto& CommonPartOf(Record& record) {
  // Fish, pets and bosses keep their shared fields in `mEntitySaved`, while food, money and runs
  // hold theirs directly. The result is a reference, so repairs made through it reach the record
  // itself.
  if constexpr (requires { record.mEntitySaved; }) {
    return record.mEntitySaved;
  } else {
    return record;
  }
}

bool IsKnownKind(const M_FishSaved& fish) { return CS::HasFishData(fish.fishId); }
bool IsKnownKind(const M_PetSaved& pet) { return kAllPets.Contains(pet.petId); }
bool IsKnownKind(const M_BossSaved& boss) { return kAllBosses.Contains(boss.bossId); }
bool IsKnownKind(const M_FoodSaved& food) { return kAllFood.Contains(food.foodQuality); }
bool IsKnownKind(const M_MoneySaved& money) { return kAllMoney.Contains(money.moneyId); }

template <class Record>
void RepairMotion(Repairer& repair, Record& object) {
  for (float* place : {&object.x, &object.y})
    repair.ZeroBeyond("an object's place", *place, kFarthest);
  repair.Limit("an object's drag", object.rigidbody2D_Drag, 0.0f, Repairer::kLargestFloat);
}

void RepairCreature(Repairer& repair, M_EntitySaved& creature) {
  for (float* factor : {&creature.scaleOriginal, &creature.skeletonScaleX, &creature.skeletonScaleY,
                        &creature.skeletonAnimation_TimeScale}) {
    // Only the size of the factor is limited, so a negative one is kept: -1 stays, while 25
    // becomes 1. A value that is not a number fails the comparison and becomes 1 too.
    repair.ReplaceUnless(std::abs(*factor) <= kLargestFactor, "a creature's scale", *factor, 1.0f);
  }
  for (E_AnimationState* state : {&creature.stateAnimation, &creature.stateAnimationNext}) {
    repair.ReplaceUnless(kAnimationStates.Contains(*state), "a creature's animation", *state,
                         E_AnimationState::None);
  }
}

void RepairCreature(Repairer& repair, M_FishSaved& fish) {
  RepairCreature(repair, fish.mEntitySaved);
  repair.Limit("a fish's growth", fish.fishChildId, kGrowthStages);
  // An empty diary stays empty; one with entries is brought to the full number of days.
  if (!fish.timesFedPerDay.empty())
    repair.Resize("a fish's diary", fish.timesFedPerDay, kZenFeedingDays);
}

void RepairCreature(Repairer& repair, M_PetSaved& pet) {
  RepairCreature(repair, pet.mEntitySaved);
  repair.Limit("a pet's corner", pet.orderPositionCorner, 0, kTankCorners - 1);
  if (!pet.arrayDistancesToCorners.empty())
    repair.Resize("a pet's list of corners", pet.arrayDistancesToCorners, kTankCorners);
}

void RepairCreature(Repairer& repair, M_BossSaved& boss) {
  RepairCreature(repair, boss.mEntitySaved);
  repair.Limit("a boss's growth", boss.fishChildId, kGrowthStages);
  // Limited first, because the sizes of the lists below are derived from it.
  repair.Limit("a boss's length", boss.length, 0, kTentacleSegmentsMax);
  const auto needAtLeast = [&](auto& list, int size) {
    // Lists that are too long are left alone. With a length of 3, `segmentPoses` and `segmentV`
    // need 3 entries and `direction` needs 2. A length of 0 asks for -1, which even an empty list
    // meets, but only because ssize is signed.
    if (std::ssize(list) < size) repair.Resize("a boss's tentacle", list, size);
  };
  needAtLeast(boss.segmentPoses, boss.length);
  needAtLeast(boss.segmentV, boss.length);
  needAtLeast(boss.direction, boss.length - 1);
}

template <class Record>
void RepairObjects(Repairer& repair, SharedList<Record>& objects) {
  // Null pointers have to go before the loop below, which follows each pointer untested.
  repair.KeepIf("a tank's list of objects", objects,
                [](const auto& object) { return object && IsKnownKind(*object); });
  for (const auto& object : objects) {
    repair.LimitNumbers(*object);
    RepairMotion(repair, CommonPartOf(*object));
    repair.LimitCount("an object's id", CommonPartOf(*object).uuid);
    // Food and money have no `mEntitySaved` and no RepairCreature of their own, so this call is
    // compiled for creatures only.
    if constexpr (requires { object->mEntitySaved; }) RepairCreature(repair, *object);
  }
}

// A run that no level has set up is all zeros, which is sound.
bool WasSetUp(const M_GameSaved& run) { return run.foodQuality != E_FoodQuality{}; }

void RepairRun(Repairer& repair, M_GameSaved& run) {
  repair.LimitNumbers(run);
  repair.LimitCount("a run's id", run.uuid);
  repair.LimitCount("a run's count of coins", run.moneyGreen);
  repair.LimitCount("a run's score", run.scoreStage);
  repair.Limit("a run's count of chest parts", run.orderKey, 0, kChestParts);
  // The zero value is allowed here for the level and the gun, since a run may have neither.
  // RepairAdventure narrows both afterwards.
  repair.Limit("a run's level", run.levelIdSaved, E_LevelId{}, kAllLevels.last);
  repair.Limit("a run's gun", run.gunId, E_GunId{}, kAllGuns.last);
  if (!run.isUnlockToolbarSlot.empty())
    repair.Resize("a run's toolbar", run.isUnlockToolbarSlot, kToolbarSlots);
  // The limits below start at 1. Applied to an untouched run they would raise its food quality,
  // and WasSetUp would then take it for one that has begun.
  if (!WasSetUp(run)) return;
  repair.Limit("a run's food quality", run.foodQuality, E_FoodQuality::One, E_FoodQuality::Four);
  repair.Limit("a run's food quantity", run.foodQuantity, 1, ToInt(E_FoodQuantity::Nine));
}

// Unlike a Zen tank, an adventure that has begun has a level, a gun and a toolbar.
void RepairAdventure(Repairer& repair, M_GameSaved& run) {
  RepairRun(repair, run);
  // RepairRun leaves the food quality of an untouched run alone, so the answer is still right
  // after it.
  if (!WasSetUp(run)) return;
  repair.Limit("the adventure's level", run.levelIdSaved, kAllLevels);
  repair.Limit("the adventure's gun", run.gunId, kAllGuns);
  // Here an empty toolbar is filled as well, which RepairRun leaves empty.
  repair.Resize("the adventure's toolbar", run.isUnlockToolbarSlot, kToolbarSlots);
}

}  // namespace

void RepairRuns(Repairer& repair, SavedRuns& runs, const SavedRuns& defaults) {
  ForEachObjectList(runs, [&](auto& objects) { RepairObjects(repair, objects); });

  // Has to precede RepairAdventure, which is given the record behind the pointer.
  repair.ReplaceUnless(runs.mGameSavedAdventure != nullptr, "the adventure",
                       runs.mGameSavedAdventure, defaults.mGameSavedAdventure);
  RepairAdventure(repair, *runs.mGameSavedAdventure);

  repair.Complete("the list of Zen tanks", runs.mGameSavedVTTank, defaults.mGameSavedVTTank);
  for (auto& run : runs.mGameSavedVTTank) {
    // The list may have its full length and still hold a null. Each null gets a new record, so
    // that no two tanks share one.
    repair.ReplaceUnless(run != nullptr, "a Zen tank", run, std::make_shared<M_GameSaved>());
    RepairRun(repair, *run);
  }
}

int HighestUuid(const SavedRuns& runs) {
  // Runs count along with the objects, because the counter that RepairProfile sets from this has
  // to lie above the ids of both.
  int highest = runs.mGameSavedAdventure->uuid;
  const auto consider = [&](const auto& records) {
    for (const auto& record : records) highest = std::max(highest, CommonPartOf(*record).uuid);
  };
  consider(runs.mGameSavedVTTank);
  ForEachObjectList(runs, consider);
  return highest;
}

}  // namespace mirt
