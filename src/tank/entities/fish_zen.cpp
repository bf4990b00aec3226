// A fish that was bought for a Zen tank has a name, and grows by being fed day after day.

#include <algorithm>

#include "core/daily/dates.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "tank/entities/fish.h"
#include "tank/entities/name_fish.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

constexpr int kMealsPerDay = 3;
constexpr int kDaysPerSize = 3;
constexpr int kDaysPerCycle = 6;

}  // namespace

void Fish::InitVTTank() {
  std::vector<int>& meals = mFishSaved->timesFedPerDay;
  // Gives a new fish six days with no meals, and makes every index below six valid.
  meals.resize(kDaysPerCycle);
  const auto isUnfinished = [](int count) { return count < kMealsPerDay; };
  // Six full days end the cycle. Clearing them also makes sure that the search below finds a day.
  if (std::ranges::none_of(meals, isUnfinished)) std::ranges::fill(meals, 0);
  // With meals of 3, 3, 1, 0, 0, 0 the index is 2.
  indexTimesFedPerDay_ =
      static_cast<int>(std::ranges::find_if(meals, isUnfinished) - meals.begin());

  const Timestamp lastMeal = UtilsMirt::ParseDateTime(mFishSaved->dateAteString, true);
  // If the last meal was on another day, the unfinished count starts over; on the same day it is
  // kept.
  if (LocalDayNumber(lastMeal) != LocalDayNumber(CalendarNow())) ProcessNextDayVTTank();
}

// A day with too few meals is begun again.
void Fish::ProcessNextDayVTTank() {
  if (!mFishSaved->isBoughtForVTTank) return;
  std::vector<int>& meals = mFishSaved->timesFedPerDay;
  int& day = indexTimesFedPerDay_;
  // The day moves on only when it has its three meals. After the sixth, index 5 becomes 6, so all
  // the counts are cleared and the cycle begins again at 0.
  if (meals[day] >= kMealsPerDay && ++day == kDaysPerCycle) {
    std::ranges::fill(meals, 0);
    day = 0;
  }
  meals[day] = 0;
}

bool Fish::EatVTTank() {
  if (!mFishSaved->isBoughtForVTTank) return false;
  mFishSaved->dateAteString = UtilsMirt::FormatDateTime(CalendarNow());
  const int meals = ++mFishSaved->timesFedPerDay[indexTimesFedPerDay_];
  // True for the indices 2 and 5, the third and the sixth day.
  const bool isGrowingDay = (indexTimesFedPerDay_ + 1) % kDaysPerSize == 0;
  const auto fullSize = fishType == E_FishId::Jelly ? E_FishChildId::King : E_FishChildId::Large;
  // Only the third meal itself counts, so a fourth on the same day does not make the fish grow
  // again. A Jelly has one more size to reach than the others.
  if (meals != kMealsPerDay || !isGrowingDay || fishChildId >= fullSize) return false;
  GrowUp();
  for (const bool isLeft : {false, false, true, true}) DropMoneyReally(isLeft);
  return true;
}

void Fish::ShowHideNameFish(bool isInit) {
  if (!mFishSaved->isBoughtForVTTank || !UtilsMirt::isVirtualTank()) return;
  // The label is made once; later calls only show or hide it.
  if (!nameFish_) {
    ManagerGame& game = *ManagerGame::instance;
    nameFish_ = Instantiate(BuildNameFish, *game.goPanelNameFish);
    nameFish_->entity = this;
    nameFish_->uuid = mEntitySaved->uuid;
    nameFish_->CalculateCoordNameFish(fishChildId);
    game.listNameFish.push_back(nameFish_);
  }
  nameFish_->Object().SetActive(!ZenOptions().isEnabledFishNotShowName);
  if (isInit) nameFish_->textNameFish->SetText(mFishSaved->nameCustom);
}

// The next check of its hunger brings the pulse back.
void Fish::ExpressHungry() { mEntitySaved->isHungryMuch = false; }

// Ends the pulse but not the hunger. `isHungryMuch` stays set, so the pulse does not return by
// itself. A dead fish keeps its pale colour.
void Fish::DontExpressHungry() {
  if (!mEntitySaved->isDead) ShowFed();
}

// Only the glow has to be ended here, since UpdateDropMoney reads the option itself in each frame.
void Fish::DontDropMoney() { StopEffectDrop(); }

}  // namespace mirt
