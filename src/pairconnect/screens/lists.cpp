/*
 * Fills the two lists each time they are enabled and handles the presses on their items. A press
 * stores the chosen ID in MissionManager before it moves on, since LevelPanel::OnEnable reads the
 * current mission as soon as its list is shown. A press on a locked item plays a sound and changes
 * nothing.
 */
#include "pairconnect/screens/lists.h"

#include "core/audio/sound.h"
#include "core/localization/localization.h"
#include "core/services/analytics.h"
#include "engine/text/text.h"
#include "engine/ui/page_view.h"
#include "pairconnect/game_mgr.h"
#include "pairconnect/mission_manager.h"
#include "pairconnect/screens/screens.h"

namespace mirt::pairconnect {

void MissionPanel::OnEnable() {
  textBest->SetText(std::to_string(GameDataMgr::HighScore()));
  items->DestroyChildren();
  for (const Mission& mission : Missions()) BuildMissionItem(*this, mission);
}

void MissionPanel::OnPressMissionItem(int missionId) {
  if (!IsMissionOpen(missionId)) return PlaySound(acSound_Match3_Wrong);
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_ONET_PLAY_CATEGORY, missionId);
  PlayClick();
  MissionManager::Instance().MissionCurrentID = missionId;
  GameMgr::Instance().screens->ShowLevels();
}

void LevelPanel::OnEnable() {
  const Mission& mission = MissionManager::Instance().GetCurrentMission();
  textTitle->SetText(Translate(mission.missionName));
  picker->DestroyChildren();

  // The last open level decides the page, and with none open it stays 0. With 12 items to a page,
  // ID 11 gives page 0 and ID 12 gives page 1.
  int pageToPlay = 0;
  for (const Level& level : mission.levels) {
    if (GetLevelState(level) == LevelState::IsOpen) pageToPlay = level.ID / kItemsInPage;
  }
  BuildLevelPages(*this, mission).JumpToPage(pageToPlay);
}

void LevelPanel::OnPressLevelItem(const Level& level) {
  if (GetLevelState(level) == LevelState::IsLock) return PlaySound(acSound_Match3_Wrong);
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_ONET_PLAY_LEVEL, level.ID);
  PlayClick();
  MissionManager::Instance().LevelCurrentID = level.ID;
  GameMgr& game = GameMgr::Instance();
  game.PlayGame();
  game.screens->NowPlay();
}

}  // namespace mirt::pairconnect
