#include "core/localization/terms.h"
#include "core/utils/delay.h"
#include "engine/scene/scene_object.h"
#include "screens/hud/button_gun.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/guide_gun.h"
#include "tank/level/first_level.h"
#include "tank/level/level_stage.h"
#include "tank/level/manager_game.h"
#include "tank/level/slot_rules.h"
#include "tank/level/toolbar.h"

namespace mirt {
namespace {

constexpr float kGunLessonDelay = 1;
constexpr float kFoodHintSeconds = 11;
constexpr float kSecondFoodHintDelay = 13;

void RevealGun(ManagerGame& level) {
  level.stage->buttonGun->Reveal();
  if (!IsGunLesson()) return;
  DoDelay(level, kGunLessonDelay, [&level] { level.stage->guideGun->StartGuide(); });
}

void TeachFood(ManagerGame& level) {
  const auto point = [&level](E_ButtonToolBarId slot, Term text) {
    level.stage->guideGun->ShowGuideChest(false, text(), ToInt(slot), kFoodHintSeconds);
  };
  point(kSlotFoodQuality, ScriptLocalization::aUpgrade_food_now);
  DoDelay(level, kSecondFoodHintDelay, [&level, point] {
    if (level.mGameSaved->isFinished) return;
    point(kSlotFoodQuantity, ScriptLocalization::aUpgrade_food_quantity_now);
  });
}

}  // namespace

bool ManagerGame::UnlockSlot(E_ButtonToolBarId slotId, bool isForce) {
  auto isUnlocked = mGameSaved->isUnlockToolbarSlot[ToInt(slotId)];
  if (isUnlocked && !isForce) return false;
  isUnlocked = true;
  stage->Slot(slotId).Unlock();
  if (slotId == kSlotGun && isForce) stage->buttonGun->Object().SetActive(true);
  if (slotId == kSlotGun && !isForce) RevealGun(*this);
  return true;
}

void ManagerGame::UnlockSlotsFood(bool willGuideSlotFood) {
  if (HasFoodQualityLeft(*mGameSaved) && UnlockSlot(kSlotFoodQuality) && willGuideSlotFood) {
    TeachFood(*this);
  }
  if (HasFoodQuantityLeft(*mGameSaved)) UnlockSlot(kSlotFoodQuantity);
}

void ManagerGame::NotifyBuyingSlot2() { stage->toolbar->NotifyBuying(kSlotSecondFish); }
void ManagerGame::NotifyBuyingSlot3() { stage->toolbar->NotifyBuying(kSlotThirdFish); }
void ManagerGame::NotifyBuyingSlot7() { stage->toolbar->NotifyBuying(kSlotChest); }

}  // namespace mirt
