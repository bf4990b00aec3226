/*
 * Keeps the fish lists of the Zen tanks in step with the fish that swim in the running one.
 * Reserve files a bought fish in a tank's list and Deliver moves it to the chosen tank, while
 * hiding, renaming and selling work on the current tank. A fish is told apart by its shared
 * record, not by its contents, so callers must pass on the same pointer. Changes to the lists and
 * records end in Store, which also raises the sync flag.
 */
#include "screens/inventory/zen_fish.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/daily/dates.h"
#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/state/cs_fish.h"
#include "core/state/gb.h"
#include "engine/text/text.h"
#include "screens/inventory/paying.h"
#include "screens/inventory/scene_below.h"
#include "tank/entities/fish.h"
#include "tank/entities/name_fish.h"
#include "tank/entities/spawning.h"
#include "tank/level/manager_game.h"
#include "tank/rules/displays.h"
#include "tank/rules/money.h"

namespace mirt::zen_fish {
namespace {

namespace Terms = ScriptLocalization;

constexpr std::pair<E_FishId, Term> kKindLines[] = {
    {E_FishId::Goldie, Terms::aAdorable_fish_that_everyone},
    {E_FishId::Piranha, Terms::aIt_loves_to_eat_small},
    {E_FishId::Starfish, Terms::aIt_eats_gems_from},
    {E_FishId::Clam, Terms::aClam_wants_to_eat},
    {E_FishId::Booling, Terms::aIt_s_a_fish_that_can_t_swim},
    {E_FishId::Jelly, Terms::aIt_eats_gems_from_Booling},
    {E_FishId::Terrijaw, Terms::aThe_giant_in_the_sea},
};

void Store(int tank) {
  SaveField(GB.fishVTTank[tank]);
  GB.triggerSync = true;
}

void TakeOutOfWater(const Record& fish) {
  for (const Entity* live : EntityList(GB.fishCurrent_All)) {
    if (live->fishComp->mFishSaved == fish) live->fishComp->SaveVTTank(false);
  }
}

// Without leading zeros: "5/3/2024  9:7".
std::string PurchaseDate(const M_FishSaved& fish) {
  const LocalTime time = ToLocalTime(UtilsMirt::ParseDateTime(fish.dateBuyString, false));
  // The minutes always have two figures: "12:0" would read as a time cut short.
  return fmt::format("{}/{}/{}  {}:{:02}", time.day, time.month, time.year, time.hour, time.minute);
}

}  // namespace

bool IsTankFull(int tank, const Record& newcomer) {
  const auto& fish = GB.fishVTTank[tank];
  // Leaves out the newcomer's own record: with 10 slots and 10 records, one of them the newcomer,
  // 9 count and there is still room. Without a newcomer the whole list counts.
  return std::ssize(fish) - std::ranges::count(fish, newcomer) >= GB.QUANTITY_SLOT_FISH_VT_TANK;
}

std::optional<int> FirstTankWithRoom() {
  for (int tank = 0; tank < GB.QUANTITY_VT_TANK; ++tank) {
    if (!IsTankFull(tank)) return tank;
  }
  return std::nullopt;
}

Record Reserve(E_FishId fishId, int tank) {
  Record fish = UtilsMirt::CreateFishSaved();
  fish->fishId = fishId;
  fish->nameCustom = CS::DATA_FISH.At(fishId)->name;
  fish->dateBuyString = UtilsMirt::FormatDateTime(CalendarNow());
  fish->isBoughtForVTTank = true;
  GB.fishVTTank[tank].push_back(fish);
  Store(tank);
  return fish;
}

void Deliver(const Record& fish, int tank) {
  // Looks through all tanks, the target included, so the record ends up in exactly one list and a
  // fish reserved in the right tank is not doubled. The caller's own pointer must keep the record
  // alive between the erase and the insertion.
  for (int other = 0; other < GB.QUANTITY_VT_TANK; ++other) {
    if (std::erase(GB.fishVTTank[other], fish) > 0) Store(other);
  }
  GB.fishVTTank[tank].push_back(fish);
  Store(tank);
  if (IsInZenTank() && GB.idVTTankCurrent == tank) UtilsMirt::RestoreFish(fish, true);
}

void SetHidden(const Record& fish, bool isHidden) {
  // Puts the new value in and compares the old one with it, so a repeated call neither saves again
  // nor restores a second fish into the water.
  if (std::exchange(fish->isHidden, isHidden) == isHidden) return;
  if (isHidden) {
    TakeOutOfWater(fish);
  } else {
    UtilsMirt::RestoreFish(fish);
  }
  Store(GB.idVTTankCurrent);
}

void Rename(const Record& fish, const std::string& name) {
  if (std::exchange(fish->nameCustom, name) == name) return;
  for (NameFish* tag : ManagerGame::instance->listNameFish) {
    // Tags are matched by uuid, and empty entries in the list are passed over.
    if (tag && tag->uuid == fish->mEntitySaved.uuid) tag->textNameFish->SetText(name);
  }
  Store(GB.idVTTankCurrent);
}

void Sell(const Record& fish, int price) {
  // The live fish is found through its record, so it leaves the water before the record leaves the
  // list.
  TakeOutOfWater(fish);
  std::erase(GB.fishVTTank[GB.idVTTankCurrent], fish);
  Store(GB.idVTTankCurrent);
  UtilsMirt::AddMoneyYellow(price, true);
  UtilsMirt::UpdateBarMoneyYellowUI(true);
}

std::string Describe(const M_FishSaved& fish) {
  const M_FishData& data = *CS::DATA_FISH.At(fish.fishId);
  std::string text = data.description.empty() ? "" : fmt::format("- {}\n", data.description);
  for (const auto& [kind, line] : kKindLines) {
    // The line describes the kind that a fish belongs to, so the fish that gives the kind its name
    // goes without it: a Piranha gets no Piranha line, but another fish of that type does.
    if (kind == data.fishType && kind != fish.fishId) text += fmt::format("- {}\n", line());
  }
  // The text so far is either empty or ends in a line break, so the price line can follow
  // directly.
  return fmt::format("{}- {}:  {}\n- {}:  {}", text, Terms::Original_price(),
                     DiamondsText(data.price_Tank), Terms::Purchased_on(), PurchaseDate(fish));
}

}  // namespace mirt::zen_fish
