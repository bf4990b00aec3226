/*
 * Drops free food into a virtual tank from its toolbar. Each press clicks, checks the saved run's
 * count against a limit and then spawns a feeder fish or a treat. The counts are only read here.
 */
#include "screens/hud/tool_bar_food.h"

#include "core/audio/sound.h"
#include "core/state/cs_tank.h"
#include "core/state/gb.h"
#include "core/utils/random.h"
#include "screens/hud/live_run.h"
#include "tank/entities/spawning.h"
#include "tank/items/food.h"

namespace mirt {
namespace {

constexpr float kFeederX = 2;
constexpr float kTreatSpread = 4;
constexpr float kTreatDepth = 1.7f;  // below where creatures enter

// Five comes in the clam and Six in the starfish; any other quality, such as the toolbar's Seven,
// gets the jelly.
int ContainerOf(E_FoodQuality treat) {
  if (treat == E_FoodQuality::Five) return kContainerClam;
  return treat == E_FoodQuality::Six ? kContainerStarfish : kContainerJelly;
}

}  // namespace

void ToolBarFoodVTTank::AddFeederFish(E_FishId fishId) {
  PlayClick();
  // Fish and treats have separate counts and limits, so a full tank of one does not stop the
  // other.
  if (LiveRun().quantityFoodFishByUserVTTank >= CS::QUANTITY_FOOD_VT_TANK_MAX) return;
  UtilsMirt::AddNewFish(
      fishId, {.position = {kFeederX, GB.yTopAbove}, .isJumpIn = true, .isFoodForVTTank = true});
}

void ToolBarFoodVTTank::AddTreat(E_FoodQuality quality) {
  PlayClick();
  if (LiveRun().quantityFoodByUserVTTank >= CS::QUANTITY_FOOD_NORMAL_VT_TANK_MAX) return;
  // Lands anywhere from -4 to 4 across, 1.7 below the top line, while a feeder fish always enters
  // at x 2.
  UtilsMirt::AddNewFood(
      quality, {RandomFloat(-kTreatSpread, kTreatSpread), GB.yTopAbove - kTreatDepth},
      {.idContainer = ContainerOf(quality), .isUserFood = true, .isFromVTTankToolbar = true});
}

// Through the level driver, which would otherwise bring the bar back with the rest of the HUD.
void ToolBarFoodVTTank::ActionButtonOK() { ManagerGame::instance->ShowHideToolBarFoodVTTank(); }

}  // namespace mirt
