/*
 * Brings fish into the tank and takes them out again. AddNewFish makes a record and RestoreFish is
 * given one; both go through Spawn, which builds the fish from its template, binds the record and
 * enters the fish in the live lists. ArrangeFish keeps those lists and, on removal, may drop the
 * record from the run as well.
 */
#include "tank/entities/spawning.h"

#include "core/state/id_names.h"
#include "core/state/run_records.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "tank/entities/fish.h"
#include "tank/entities/fish_template.h"
#include "tank/entities/roster.h"
#include "tank/rules/mode.h"
#include "tank/rules/run.h"

namespace mirt::UtilsMirt {
namespace {

struct Species {
  EntityList LiveObjects::* list;
  // Whether the kind is also entered in `fishCurrent_AllSwim`.
  bool swims;
};

// In the order of `kBaseFish`.
constexpr Species kSpecies[] = {
    {&LiveObjects::fishCurrent_Guppy, true},    {&LiveObjects::fishCurrent_Carnivore, true},
    {&LiveObjects::fishCurrent_Urchin, true},   {&LiveObjects::fishCurrent_UrchinRed, false},
    {&LiveObjects::fishCurrent_Starfish, true}, {&LiveObjects::fishCurrent_Clam, false},
    {&LiveObjects::fishCurrent_Bottle, false},  {&LiveObjects::fishCurrent_Jelly, false},
    {&LiveObjects::fishCurrent_Mom, true},      {&LiveObjects::fishCurrent_Ultravore, true},
};

SharedList<M_FishSaved>* FishOfRun() { return RunList(GB.fishAdventure, GB.fishVTTank); }

Fish& BuildFish(SceneObject& parent, E_FishId id, const FishTemplate& kind) {
  return kind.build(parent.AddChild(std::string(NameOf(id))), kind.rig);
}

Fish* Spawn(const std::shared_ptr<M_FishSaved>& record, bool isNew, bool isJumpIn, Vec2 position) {
  const FishTemplate kind = TemplateOfFish(record->fishId);
  if (!kind.build) {
    LogError("No template makes the fish {}", ToInt(record->fishId));
    return nullptr;
  }
  // Comes after the template check, so an identifier that makes no fish is not counted.
  if (record->isFoodForVTTank) ++CurrentRun().quantityFoodFishByUserVTTank;
  Fish& fish = Instantiate(BuildFish, TankRoot(), record->fishId, kind);
  fish.Object().SetDepth(NextDepth(DepthBand::Fish));
  fish.mFishSaved = record;
  fish.BindRecord(record, isNew);
  fish.InitFish(record->fishId, isJumpIn, position);
  // Last, because ArrangeFish reads the kind and the records of the fish.
  ArrangeFish(fish, false);
  return &fish;
}

}  // namespace

std::shared_ptr<M_FishSaved> CreateFishSaved() { return CreateCreatureSaved<M_FishSaved>(); }

Fish* AddNewFish(E_FishId fishId, const FishArrival& arrival) {
  const auto record = CreateFishSaved();
  record->fishId = fishId;
  record->isFoodForVTTank = arrival.isFoodForVTTank;
  Fish* fish = Spawn(record, true, arrival.isJumpIn, arrival.position);
  // The record joins once the fish exists, so a failed spawn leaves nothing in the run.
  // RestoreFish skips this step, as its record is there already and would be listed twice.
  if (fish) AddToRun(FishOfRun(), record);
  return fish;
}

Fish* RestoreFish(std::shared_ptr<M_FishSaved> record, bool isJumpIn) {
  return Spawn(record, false, isJumpIn, {record->mEntitySaved.x, record->mEntitySaved.y});
}

void ArrangeFish(Fish& fish, bool isRemoved) {
  // `fishType` must be in `kBaseFish`, since its index there picks the row.
  const auto& [list, swims] = kSpecies[kBaseFish.IndexOf(fish.fishType)];
  Arrange(GB.fishCurrent_All, fish, isRemoved);
  Arrange(GB.*list, fish, isRemoved);
  if (swims) Arrange(GB.fishCurrent_AllSwim, fish, isRemoved);

  M_EntitySaved& saved = *fish.mEntitySaved;
  if (isRemoved) {
    Arrange(GB.fishCurrent_AllDead, fish, true);
    // A bought Zen fish is only being hidden, or its seller removes the record.
    const bool isKept = isVirtualTank() && !fish.mFishSaved->isFoodForVTTank;
    if (!isKept) RemoveFromRun(FishOfRun(), fish.mFishSaved);
  } else if (saved.isDead && !std::exchange(saved.isGone, false)) {
    // A dead fish marked as gone stays out of the dead list this once, and the exchange clears its
    // mark. For a living fish the test stops at `isDead`, so the mark is left alone.
    Arrange(GB.fishCurrent_AllDead, fish, false);
  }
}

}  // namespace mirt::UtilsMirt
