/*
 * Opens toolbar slots in the course of a run and starts the lessons that go with them. UnlockSlot
 * records the slot in the run and opens its button, and its result tells callers whether this call
 * did the opening. The reminder methods only pass their slot on to the toolbar.
 */
#include "core/localization/terms.h"
#include "core/utils/delay.h"
#include "engine/scene/scene_object.h"
#include "screens/hud/button_gun.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/guide_gun.h"
#include "screens/hud/hud.h"
#include "tank/level/first_level.h"
#include "tank/level/manager_game.h"
#include "tank/level/slot_rules.h"
#include "tank/level/toolbar.h"

namespace mirt {
namespace {

constexpr float kGunLessonDelay = 1;
constexpr float kFoodHintSeconds = 11;
// The first hint lasts 11 seconds, so the second starts 2 seconds after it ends.
constexpr float kSecondFoodHintDelay = 13;

void RevealGun(ManagerGame& level) {
  level.hud->buttonGun->Reveal();
  if (!IsGunLesson()) return;
  DoDelay(level, kGunLessonDelay, [&level] { level.hud->guideGun->StartGuide(); });
}

void TeachFood(ManagerGame& level) {
  const auto point = [&level](E_ButtonToolBarId slot, Term text) {
    level.hud->guideGun->ShowGuideChest(false, text(), ToInt(slot), kFoodHintSeconds);
  };
  point(kSlotFoodQuality, ScriptLocalization::aUpgrade_food_now);
  DoDelay(level, kSecondFoodHintDelay, [&level, point] {
    // The level may have been won or lost during the delay, so this is checked when the hint is
    // due.
    if (level.mGameSaved->isFinished) return;
    point(kSlotFoodQuantity, ScriptLocalization::aUpgrade_food_quantity_now);
  });
}

}  // namespace

ButtonToolBar& ManagerGame::Slot(E_ButtonToolBarId id) const {
  return *hud->scriptButtons[ToInt(id)];
}

bool ManagerGame::UnlockSlot(E_ButtonToolBarId slotId, bool isForce) {
  // A fish may still grow behind the chest, when `GB.levelId` already names the next level.
  if (mGameSaved->isFinished) return false;
  std::vector<bool>& isUnlocked = mGameSaved->isUnlockToolbarSlot;
  // A forced call goes on even when the flag is set, which is how a resumed run gets its buttons
  // back.
  if (isUnlocked[ToInt(slotId)] && !isForce) return false;
  isUnlocked[ToInt(slotId)] = true;
  Slot(slotId).Unlock();
  // A forced unlock just shows the gun button; the reveal and its lesson belong to a slot that
  // opens in play.
  if (slotId == kSlotGun && isForce) hud->buttonGun->Object().SetActive(true);
  if (slotId == kSlotGun && !isForce) RevealGun(*this);
  return true;
}

void ManagerGame::UnlockSlotsFood(bool willGuideSlotFood) {
  // The order of the conditions matters: a sold-out slot is never opened, and the lesson starts
  // only if this call opened the slot, so later calls do not repeat it.
  if (HasFoodQualityLeft(*mGameSaved) && UnlockSlot(kSlotFoodQuality) && willGuideSlotFood) {
    TeachFood(*this);
  }
  if (HasFoodQuantityLeft(*mGameSaved)) UnlockSlot(kSlotFoodQuantity);
}

void ManagerGame::NotifyBuyingSlot2() { toolbar->NotifyBuying(kSlotSecondFish); }
void ManagerGame::NotifyBuyingSlot3() { toolbar->NotifyBuying(kSlotThirdFish); }
void ManagerGame::NotifyBuyingSlot7() { toolbar->NotifyBuying(kSlotChest); }

}  // namespace mirt
