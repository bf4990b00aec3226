#include "core/localization/terms.h"
#include "screens/hud/buttons_buy_gun.h"
#include "screens/hud/guide_gun.h"
#include "screens/hud/hud.h"
#include "screens/results/results.h"
#include "tank/level/manager_game.h"
#include "tank/rules/displays.h"
#include "tour/tour.h"

namespace mirt::tour {
namespace {

namespace Terms = ScriptLocalization;

const Hud& LevelHud() { return *ManagerGame::instance->hud; }

void Hints(Tour& tour) {
  GuideGun& guide = *LevelHud().guideGun;
  for (const Term hint : {Terms::aTap_to_buy_new_fish, Terms::aGuide_chest,
                          Terms::aUpgrade_food_now, Terms::aUpgrade_food_quantity_now}) {
    guide.ShowGuideChest(false, hint(), ToInt(E_ButtonToolBarId::Slot3), 10);
    tour.Read("slot-hint");
  }
  guide.StartGuide();
  tour.Play("wait 1; stop hints");
  guide.ShowGuideTapAnywhere();
  for (int second = 0; second < 12; ++second) tour.Play("wait 1; read gun-lesson");
}

void Adventure(Tour& tour) {
  tour.Play(R"(
    start adventure 1; until PopupMoneyFirst; wait 1.5; stop first-money
    press PopupMoneyFirst/ButtonOk; wait 4; stop first-level
    until StageFailed 70; wait 3; stop failed
  )");
  // The slots that pulse to be bought: the chest the lowest, and the first fish the highest.
  tour.Play("start adventure 1; bot 40; set run.moneyGreen 1000");
  ManagerGame::instance->NotifyBuyingSlot7();
  tour.Play("wait 0.5; stop chest-pulse; start adventure 2; bot 40; set run.moneyGreen 1000");
  ManagerGame::instance->NotifyBuyingSlot2();
  tour.Play("wait 0.5; stop fish-pulse; start adventure 5; wait 2");
  Hints(tour);
  tour.Play("start adventure 1; bot; until ButtonClaim; wait 6; stop complete");
  for (const int level : {8, 14, 24, 33, 44})
    tour.Play("start adventure {0}; bot 100; stop level-{0}", level);
  LevelHud().buttonsBuyGun->Show(2000);
  UtilsMirt::ShowVfxLevelUp();
  tour.Play("wait 1.2; stop level-up; wait 5; stop buy-gun; key Escape; wait 1; stop pause");
}

void Rush(Tour& tour) {
  tour.Play("start rush 2; wait 3; stop start; bot 100; stop play");
  UtilsMirt::ShowStageComplete();
  tour.Play("until ButtonClaim; wait 2; stop complete; start rush; wait 3");
  UtilsMirt::ShowStageFailed();
  tour.Play("wait 3; stop failed");
}

void Zen(Tour& tour) {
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
