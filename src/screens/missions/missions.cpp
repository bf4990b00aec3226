/*
 * Runs the popup of daily tasks: it sets each cell from the stored status, leads the player to
 * where a task can be done, and pays for finished ones. The statuses live in GB.missionStatuses
 * and the cells merely show them, so a change of status has to be followed by UpdateButton. Go
 * leaves through ActionButtonBack, as the back button's handler, so both tidy up alike. The main
 * menu may be absent; then Go just closes the popup.
 */
#include "screens/missions/missions.h"

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/daily/missions.h"
#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/services/analytics.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "core/ui/dialogs.h"
#include "core/ui/placing.h"
#include "core/utils/delay.h"
#include "kit/popup.h"
#include "screens/daily/reward.h"
#include "screens/menu/main_menu.h"
#include "screens/missions/cell_mission.h"
#include "screens/popups/notice.h"
#include "screens/shop/shop.h"
#include "tank/rules/displays.h"

namespace mirt {
namespace {

constexpr float kGuideDelay = 0.6f;

int StatusOf(E_MissionId mission) { return GB.missionStatuses[KeyOf(mission)]; }

void Report(std::string_view action, E_MissionId mission) {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_MISSION_ID,
                      fmt::format("{}Id-{}", action, ToInt(mission)));
}

void ShowGuideOnce() {
  // Sets the flag and tests its old value in one step. It is saved before the dialog opens, so a
  // player who leaves halfway has still seen the guide.
  if (std::exchange(GB.didGuide2, true)) return;
  SaveField(GB.didGuide2);
  UtilsMirt::ShowDialogBox({UtilsMirt::GuideSays(
      {ScriptLocalization::aThese_are_daily_tasks(),
       ScriptLocalization::aAfter_completing_a_task__please(),
       ScriptLocalization::aTo_go_to_the_corresponding_place__please_tap_on_t() +
           ScriptLocalization::Go() + "."})});
}

// Past `lastLevel` the task can be done in several modes, and the choice is the player's.
void LeadToAnyMode(MainMenu& menu, E_LevelId lastLevel, Term advice) {
  // The limit is inclusive: with _1_9 as lastLevel, a player whose levelMax is _1_9 still goes
  // straight to adventure, and one past it gets the advice.
  if (GB.levelMax <= lastLevel) return menu.ActionButtonPlay_Adventure(false);
  Notify(advice());
}

void LeadTo(E_MissionId mission, MainMenu& menu) {
  using enum E_MissionId;
  switch (mission) {
    case UpgradeAStarForAPet:
      return LeadToAnyMode(menu, E_LevelId::_1_9,
                           ScriptLocalization::aPlay_any_game_mode_to_upgrade_stars_for_pets_);
    case ShareGameResultOfAnyModeOnSocial:
      return LeadToAnyMode(menu, E_LevelId::_2_9, ScriptLocalization::aPlay_any_game_mode_to_share);
    case WinAGameInAdventureMode:
      return menu.ActionButtonPlay_Adventure(false);
    case WinAGameInRushMode:
      return menu.ActionButtonPlay_Rush();
    case WinAGameInMatchRushMode:
      return menu.ActionButtonPlay_MatchRush();
    case BuyAFishForVirtualTank:
    case BuyARareFishForVirtualTank:
    case BuyARarestFishForVirtualTank:
      // ActionButtonBack has just brought the main menu's GUI back, so it is hidden again for the
      // shop.
      menu.HideMainGui();
      return UtilsMirt::ShowShop(ShopTab::Fish);
  }
}

}  // namespace

Missions& UtilsMirt::ShowMissions(SceneObject* parent) {
  return ShowPopupTemplate(BuildMissions, parent);
}

void Missions::OnStart() {
  // The cells are indexed by the mission's number, and each mission needs its cell in place before
  // this runs.
  for (E_MissionId mission : kAllMissions) cells[ToInt(mission)]->UpdateButton(StatusOf(mission));
  UtilsMirt::DestroyAllDialogs();
  DoDelay(*this, kGuideDelay, ShowGuideOnce);
}

void Missions::ActionButtonGo(E_MissionId mission) {
  Report("go", mission);
  // Closing comes first, because it shows the main menu again, and LeadTo then acts on that menu
  // or hides it.
  ActionButtonBack();
  if (MainMenu::instance) LeadTo(mission, *MainMenu::instance);
}

void Missions::ActionButtonClaim(E_MissionId mission) {
  PlayClick();
  // After a claim the status is DONE, so a second press during the celebration ends here and pays
  // nothing.
  if (StatusOf(mission) != CS::MISSION_STATUS_CLAIM) return;
  Report("claim", mission);

  // Paid with the claim, so that leaving while the reward floats away loses nothing.
  CellMission& cell = *cells[ToInt(mission)];
  UtilsMirt::SetStatusMission(mission, CS::MISSION_STATUS_DONE);
  PayReward(cell.reward);

  PlaySound(acSound_Reward_Short);
  // Has to come before Celebrate, which pops in the seal that this call makes active.
  cell.UpdateButton(CS::MISSION_STATUS_DONE);
  cell.Celebrate();
  if (MainMenu::instance) MainMenu::instance->UpdateGuiNotificatonMissions();
}

void Missions::ActionButtonBack() {
  PlayClick();
  StopRoutines();
  UtilsMirt::DestroyAllDialogs(DialogKind::Box);
  // A claim leaves the bar to Celebrate, which refreshes it when the reward has floated off.
  // Closing before then would leave the old amount showing, so the bar is brought up to date here
  // as well.
  UtilsMirt::UpdateBarMoneyYellowUI(false);
  popup->Close();
  if (MainMenu::instance) MainMenu::instance->ShowMainGui();
}

}  // namespace mirt
