/*
 * Plays scripted tours of the tank modes: adventure, rush and zen. Scripts start a level and let
 * the bot play, and the code between them reaches into the running level through
 * ManagerGame::instance to bring about moments that play alone may not reach in time. The helpers
 * for the chest and the hints therefore need a level that has already started.
 */
#include "core/localization/terms.h"
#include "engine/animation/running_tween.h"
#include "engine/scene/scene_object.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/buttons_buy_gun.h"
#include "screens/hud/guide_gun.h"
#include "screens/hud/hud.h"
#include "screens/results/results.h"
#include "tank/level/manager_game.h"
#include "tank/level/slot_rules.h"
#include "tank/rules/displays.h"
#include "tour/tour.h"

namespace mirt::tour {
namespace {

namespace Terms = ScriptLocalization;

constexpr int kPatience = 60;  // Seconds.

// The HUD belongs to the running level, so fetch it again after each start instead of keeping the
// reference.
const Hud& LevelHud() { return *ManagerGame::instance->hud; }

// Once the chest can be bought, the game reminds of it with a pulse after a collected coin.
void PulseChest(Tour& tour) {
  const auto isPulsing = [] {
    const Life slot = ManagerGame::instance->Slot(kSlotChest).Object().GetLife();
    bool pulses = false;
    // Looks at each running tween and keeps a match once found, since the walk goes on to the end.
    // A tween counts when it belongs to the chest slot's object.
    tween::ForEachRunning([&](const RunningTween& tween) { pulses |= tween.object == slot; });
    return pulses;
  };
  // As when the first fish grows large, which the bot may not have brought about yet.
  ManagerGame::instance->UnlockSlot(kSlotChest);
  // Gives the run enough money that the price of the chest should not hold the reminder back.
  tour.Play("set run.moneyGreen 1000");
  for (int second = 0; !isPulsing(); ++second) {
    if (second == kPatience) playtest::Fail("the chest never pulsed");
    // Asks for the reminder directly, in place of waiting for a coin to be collected.
    ManagerGame::instance->NotifyBuyingSlot7();
    tour.Play("wait 0.1");
  }
}

void Hints(Tour& tour) {
  GuideGun& guide = *LevelHud().guideGun;
  // All four hints are shown at Slot3, whatever the text speaks of, and each is read before the
  // next replaces it.
  for (const Term hint : {Terms::aTap_to_buy_new_fish, Terms::aGuide_chest,
                          Terms::aUpgrade_food_now, Terms::aUpgrade_food_quantity_now}) {
    guide.ShowGuideChest(false, hint(), ToInt(E_ButtonToolBarId::Slot3), 10);
    tour.Read("slot-hint");
  }
  guide.StartGuide();
  tour.Play("wait 1; stop hints");
  guide.ShowGuideTapAnywhere();
  // Reads once a second, twelve times, so a lesson whose text changes on the way is read at more
  // than one point.
  for (int second = 0; second < 12; ++second) tour.Play("wait 1; read gun-lesson");
}

void Adventure(Tour& tour) {
  tour.Play(R"(
    start adventure 1; until PopupMoneyFirst; wait 1.5; stop first-money
    press PopupMoneyFirst/ButtonOk; wait 4; stop first-level
    until StageFailed 70; wait 3; stop failed
  )");
  // The chest, the lowest slot, pulses to be bought.
  for (const int level : {1, 2}) {
    // Each level is started afresh, so the pulse seen in level 1 cannot count for level 2.
    tour.Play("start adventure {}; bot 30", level);
    PulseChest(tour);
    tour.Play("stop chest-pulse-{}", level);
  }
  tour.Play("start adventure 5; wait 2");
  Hints(tour);
  tour.Play("start adventure 1; bot; until ButtonClaim; wait 6; stop complete");
  for (const int level : {8, 14, 24, 33, 44})
    tour.Play("start adventure {0}; bot 100; stop level-{0}", level);
  // Both are called with no step between them, over level 44, the last that the loop started. The
  // level-up is stopped at after 1.2 seconds and the gun buttons 5 seconds later, to let the
  // effect pass first.
  LevelHud().buttonsBuyGun->Show(2000);
  UtilsMirt::ShowVfxLevelUp();
  tour.Play("wait 1.2; stop level-up; wait 5; stop buy-gun; key Escape; wait 1; stop pause");
}

void Rush(Tour& tour) {
  tour.Play("start rush 2; wait 3; stop start; bot 100; stop play");
  // Ends the rush by a call, so the results come without playing it out. A new rush is started
  // afterwards, because the failed screen needs a level of its own.
  ManagerGame::instance->FinishRush();
  tour.Play("until ButtonClaim; wait 2; stop complete; start rush; wait 3");
  UtilsMirt::ShowStageFailed();
  tour.Play("wait 3; stop failed");
}

void Zen(Tour& tour) {
  // One panel is left before the next slot is pressed: Slot3 by a second press, the others by
  // Escape. Fish1 is pressed before hiding, selling and renaming, which act on the chosen fish,
  // and the sale is cancelled so that the fish is still there to rename.
  tour.Play(R"(
    start zen; wait-press Slot3; wait 1; stop food
    press Slot3; wait-press Slot4; wait 1.5; stop seascapes
    key Escape; wait-press Slot6; wait 1.5; stop options
    key Escape; wait-press Slot2; wait 1.5; stop pets
    key Escape; wait-press Slot1; wait 1.5; stop fish
    press Fish1; press ButtonHide; read hidden
    press ButtonSell; wait 1; stop sell
    press PopupAlert/ButtonCancel; wait-press ButtonRename; wait 1; stop rename
  )");
}

const RegisteredLeg kLegs[] = {{"adventure", Adventure}, {"rush", Rush}, {"zen", Zen}};

}  // namespace
}  // namespace mirt::tour
