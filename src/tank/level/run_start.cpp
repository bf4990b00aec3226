/*
 * Prepares the tank scene and starts a run in one of three modes. OnAttach clears the shared live
 * state, binds the record and finds the level's table row. OnStart then sets up the scene for the
 * mode, fills the tank with Populate and starts the music. An adventure and a rush share
 * OpenForBusiness, while a Zen tank has neither a table row nor a Toolbar and is set up by
 * StartZen.
 */
#include <algorithm>

#include "core/audio/sound.h"
#include "core/fx/timer_count_down.h"
#include "core/localization/terms.h"
#include "core/persistence/save.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_levels.h"
#include "core/state/cs_prices.h"
#include "core/state/cs_progress.h"
#include "core/state/cs_tank.h"
#include "core/utils/format.h"
#include "core/utils/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/group.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/button_gun.h"
#include "screens/hud/hud.h"
#include "screens/hud/stage_pause.h"
#include "tank/level/first_level.h"
#include "tank/level/level_rules.h"
#include "tank/level/manager_game.h"
#include "tank/level/population.h"
#include "tank/level/run_record.h"
#include "tank/level/teleports.h"
#include "tank/level/toolbar.h"
#include "tank/level/zen.h"
#include "tank/rules/difficulty.h"
#include "tank/rules/mode.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;
using UtilsMirt::IsAdventure;
using UtilsMirt::isVirtualTank;

constexpr float kEntryHeight = 2;  // above the top of the view
constexpr float kFirstWaveOfGunLesson = 40;
constexpr int kRushScenesPerTeleports = 4;

// Indexed by PlaceOfRun, which therefore has to stay between 0 and 4.
constexpr Sound kStageMusic[] = {acMusic_Mirt_Adventure_1, acMusic_Mirt_Adventure_2,
                                 acMusic_Mirt_Adventure_3, acMusic_Mirt_Adventure_4,
                                 acMusic_Mirt_Adventure_5};

// Indexed by GB.idVTTankCurrent, from 0 to 2; the name shown to the player counts from 1.
constexpr const char* kZenResumableKeys[] = {CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_1,
                                             CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_2,
                                             CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_3};

// A stage of the adventure and the rush scene of the same number share their backdrop and tune.
int PlaceOfRun() { return IsAdventure() ? UtilsMirt::StageOf(GB.levelId) : GB.idSceneRushCurrent; }

void ResetSharedState() {
  SetTimeScale(1);
  // Only the LiveObjects part of GB is emptied. The saved records must survive, since
  // BindRunRecord and Populate read them next.
  static_cast<LiveObjects&>(GB) = {};
  GB.counter = 0;
  GB.yTopAbove = GB.camera->View().max.y + kEntryHeight;
  GB.isCameraZooming = false;
  GB.hasAliveBoss = false;
  GB.isShowingLightPetLamp = false;
  GB.isQuittingFromPaused = false;
  GB.starsStage = 0;
}

void NameRun(const Hud& hud, std::string title, std::string pauseTitle, std::string pauseText) {
  hud.textLevelName->SetText(std::move(title));
  hud.stagePause->Init(std::move(pauseTitle));
  hud.stagePause->textMain->SetText(std::move(pauseText));
}

void ShowBar(ui::Group& bar, bool isShown) {
  bar.Object().SetActive(isShown);
  bar.alpha = isShown ? 1 : 0;
}

void ShowPurse(const Hud& hud) {
  hud.barMoneyYellow->HideButton();
  ShowBar(*hud.cgBarMoneyGreen, !isVirtualTank());
  ShowBar(*hud.cgBarMoneyYellow, isVirtualTank());
  hud.barMoneyGreen->UpdateUI(false);
  hud.barMoneyYellow->UpdateUI(false);
}

// A resumed run counts from the start again.
void StartBossCountdown(ManagerGame& level) {
  const M_LevelData& row = *level.levelData;
  // Without a first list the countdown fields are left as they are.
  if (row.bossIds_1stTime.empty()) return;
  M_GameSaved& run = *level.mGameSaved;
  run.counterTimerBoss = IsGunLesson() ? kFirstWaveOfGunLesson : static_cast<float>(row.bossTimers);
  run.timeSpawnBoss = 0;
  // Both lists count: one boss in the first and two in the second make 3, the number that
  // CalculateStars asks for before it gives the third star.
  run.quantityBoss = static_cast<int>(row.bossIds_1stTime.size() + row.bossIds_NextTimes.size());
}

// What an adventure level and a rush scene have in common.
void OpenForBusiness(ManagerGame& level, bool hasTeleports) {
  level.ChangeBackdrop(PlaceOfRun());
  if (hasTeleports) level.teleports = BuildTeleports(SceneRoot());
  // The gun is already in the record; the call brings gunId and the firing interval in line with
  // it.
  level.UpgradeGun(level.mGameSaved->gunId);
  level.toolbar = level.Object().Add<Toolbar>(level);
  level.toolbar->InitButtonSlots_Fish();
  StartBossCountdown(level);
}

void StartAdventure(ManagerGame& level, bool isResumed) {
  const std::string name = Terms::Level() + " " + UtilsMirt::GetLevelName(GB.levelId);
  NameRun(*level.hud, name, Terms::Adventure() + " - " + name, Terms::Paused());

  M_LevelData& row = *level.levelData;
  PrepareChestReward(row, GB.levelId, GB.SAVED_LEVELS.At(KeyOf(GB.levelId)).stars > 0,
                     std::ranges::count(GB.petsUnlocked, row.rewardPetId) > 0);
  OpenForBusiness(level, HasTeleports(GB.levelId));

  // The store learns that the run can be resumed only together with the run, when that is saved.
  if (!isResumed) SetAdventureResumable(false);
  // SetAdventureResumable(false) clears this flag too, so it has to be set again afterwards. For a
  // fresh run, memory now says yes while the store still says no.
  GB.isAvailableGameSaved = true;
}

void StartRush(ManagerGame& level) {
  const std::string scene = Terms::Scene() + " " + std::to_string(GB.idSceneRushCurrent + 1);
  const float seconds = level.levelData->timeRush;
  NameRun(*level.hud, UtilsMirt::FormatMinutesSeconds(seconds), Terms::Rush() + " - " + scene,
          Terms::Paused());
  level.hud->timerCountDown->StartCountDown(seconds, {level, &ManagerGame::FinishRush});
  // One of the four draws, 0 to 3, brings teleports, so about every fourth rush has them.
  OpenForBusiness(level, RandomInt(0, kRushScenesPerTeleports - 1) == 0);
}

void StartZen(ManagerGame& level) {
  const std::string name =
      std::string(CS::VTTANK_NAME) + " " + std::to_string(GB.idVTTankCurrent + 1);
  NameRun(*level.hud, name, name, Terms::Settings());
  level.ChangeBackdrop(ZenOptions().idBackdrop);
  level.teleports = BuildTeleports(SceneRoot());
  level.teleports->SetActive(ZenOptions().isEnabledTeleports);

  // Set directly, because UpgradeGun would also write the Zen gun into gunId and the record.
  level.mGameSaved->timerShootGun = CS::TIMER_SHOOT_GUN[kAllGuns.IndexOf(level.gunId_VTTank)];
  level.hud->buttonGun->Object().SetActive(true);
  InitZenSlots(level);

  level.PrepareNextBosses();
  level.mGameSaved->quantityBoss = CS::QUANTITY_BOSS_VT_TANK_MAX;

  GB.isAvailableGameSaved = true;
  UtilsMirt::SaveBool(kZenResumableKeys[GB.idVTTankCurrent], true);
}

}  // namespace

void ManagerGame::OnAttach() {
  instance = this;
  ResetSharedState();
  // Must precede the table lookup: resuming an adventure sets GB.levelId, and levelData could
  // otherwise point to another level's row.
  mGameSaved = BindRunRecord();
  if (IsAdventure()) {
    levelData = &CS::DATA_LEVEL.At(GB.levelId);
  } else if (!isVirtualTank()) {
    levelData = &CS::DATA_RUSH[GB.idSceneRushCurrent];
  }
}

void ManagerGame::OnStart() {
  // Read before the mode starts, since StartAdventure and StartZen set the flag to true and
  // Populate would then take a fresh run for a resumed one.
  const bool isResumed = GB.isAvailableGameSaved;
  mGameSaved->numberMaxOfFishToKillInOneAttack = UtilsMirt::NumberOfFishToKill();
  if (isVirtualTank()) {
    StartZen(*this);
  } else if (IsAdventure()) {
    StartAdventure(*this, isResumed);
  } else {
    StartRush(*this);
  }
  ShowPurse(*hud);
  Populate(*this, isResumed);
  isPopulated_ = true;

  if (mGameSaved->isFightingBoss) {
    mirt::PlayMusic(acMusic_Mirt_Boss);
  } else {
    PlayMusic();
  }
}

void ManagerGame::PlayMusic() {
  if (isVirtualTank()) {
    PlayMusicVTTank();
  } else {
    // The qualified name is needed, as the member function of the same name hides the free one.
    mirt::PlayMusic(kStageMusic[PlaceOfRun()]);
  }
}

}  // namespace mirt
