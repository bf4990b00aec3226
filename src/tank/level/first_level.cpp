/*
 * Guides a new player through the first level with popups, timed messages and pointers to the
 * toolbar. The delayed steps are tied to the level object, and the hints limit themselves through
 * counters and flags kept on it.
 */
#include "tank/level/first_level.h"

#include <utility>

#include "core/localization/terms.h"
#include "core/ui/placing.h"
#include "core/ui/toast.h"
#include "core/utils/delay.h"
#include "engine/animation/tween.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/guide_gun.h"
#include "screens/hud/hud.h"
#include "screens/hud/popup_money_first.h"
#include "tank/level/manager_game.h"
#include "tank/level/population.h"
#include "tank/level/slot_rules.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

constexpr float kPopupDelay = 1;
constexpr float kFishDelay = 0.3f;
constexpr float kToastSeconds = 5;
constexpr int kMostHungerHints = 4;
constexpr float kFishHintSeconds = 11;
constexpr float kChestHintSeconds = 15;

// Delays count from the arrival of the level's fish being scheduled, not from the line before. At
// 5 seconds each, the lines show from 0.4 to 5.4, 9 to 14 and 17 to 22, and so do not overlap.
constexpr struct {
  float delay;
  Term text;
} kIntroduction[] = {
    {0.4f, Terms::aHere_are_your_Goldies},
    {9, Terms::aFor_now_you_can_drop_only_1},
    {17, Terms::aKeep_feeding_fish},
};

}  // namespace

void OfferFirstMoney(ManagerGame& level) {
  tween::After(level, kPopupDelay, [&level] {
    UtilsMirt::ShowPopupTemplate(BuildPopupMoneyFirst).destinationCoin =
        level.hud->barMoneyGreen->IconPosition();
  });
}

void ManagerGame::AddFishLevel_1_1() {
  DoDelay(*this, kFishDelay, [] { AddStartingFish(true); });
  for (const auto& line : kIntroduction) {
    // The term is looked up when the message is due, not when it is scheduled.
    tween::After(*this, line.delay,
                 [text = line.text] { UtilsMirt::ShowToastGameplay(text(), kToastSeconds); });
  }
}

void ManagerGame::InformFishHungryMuch() {
  if (!IsFirstLevel() || mGameSaved->isFinished || countGuideFishHungryMuch >= kMostHungerHints)
    return;
  // A hint counts towards the limit of four only if the toast was really shown.
  if (UtilsMirt::ShowToastGameplay(Terms::aFish_are_hungry_(), kToastSeconds)) {
    ++countGuideFishHungryMuch;
  }
}

void ManagerGame::ShowGuideSlot1() {
  // The flag is set on the first call, so later calls do nothing.
  if (std::exchange(didGuideBuyNewFish, true)) return;
  hud->guideGun->ShowGuideChest(true, Terms::aTap_to_buy_new_fish(), ToInt(kSlotFirstFish),
                                kFishHintSeconds);
}

void ManagerGame::ShowGuideChest() {
  hud->guideGun->ShowGuideChest(false, Terms::aGuide_chest(), ToInt(kSlotChest), kChestHintSeconds);
}

}  // namespace mirt
