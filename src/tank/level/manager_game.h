#pragma once

#include <memory>
#include <vector>

#include "core/state/ids.h"
#include "core/state/run_records.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace mirt {

class Backdrop;
class ButtonToolBar;
class Canvas;
class NameFish;
class Toolbar;
struct Hud;
struct M_LevelData;

// How often each hint was given in this level.
struct LevelHints {
  int countGuideFishHungryMuch = 0;
  int countGuideCollectCoin = 0;
  int countGuideVictim_Piranha = 0;
  int countGuideVictim_Pooling = 0;
  int countGuideVictim_Starfish = 0;
  int countGuideVictim_Jelly = 0;
  int countGuideVictim_Clam = 0;
  bool didGuideBuyNewFish = false;
  bool didTapButtonGunFirstTime = false;
  bool didTapButtonGunDisableFirstTime = false;
};

// The pieces of the scene around the creatures and the HUD.
struct LevelFixtures {
  Handle<Canvas> canvas;
  Handle<Backdrop> backdrop;
  Handle<Toolbar> toolbar;  // none in a Zen tank
  Handle<SceneObject> teleports;
  Handle<SceneObject> goCanvasHealthBar;
  Handle<SceneObject> goPanelNameFish;
  std::vector<Handle<NameFish>> listNameFish;
};

// The conductor of the tank scene, in an adventure level, a rush scene or a Zen tank. Each group
// of operations is defined in the source that its heading names.
class ManagerGame : public Component, public LevelHints, public LevelFixtures {
 public:
  // None outside the tank scene.
  static inline Handle<ManagerGame> instance;

  ManagerGame();
  ~ManagerGame() override;

  // run_start.cpp
  void OnAttach() override;
  void OnStart() override;
  void PlayMusic();

  // first_level.cpp
  void AddFishLevel_1_1();
  void InformFishHungryMuch();
  void ShowGuideSlot1();
  void ShowGuideChest();

  // boss_waves.cpp
  void PrepareNextBosses();
  void UpdateBossCountdown();
  void ShowBoss();
  void IncreaseQuantityBossDestroyed();
  void RemoveAllBosses(bool willChangeMusic);

  // unlocking.cpp
  ButtonToolBar& Slot(E_ButtonToolBarId id) const;
  // False when the run is over, or the slot was open already and `isForce` is not set.
  bool UnlockSlot(E_ButtonToolBarId slotId, bool isForce = false);
  void UnlockSlotsFood(bool willGuideSlotFood);
  void NotifyBuyingSlot2();
  void NotifyBuyingSlot3();
  void NotifyBuyingSlot7();

  // gun.cpp
  void ActionButtonGun(bool isForced = false);
  void EnableGun();
  void DisableGun(bool isForced);
  void CheckToBuyGun(bool isDiamond, int price);
  void UpgradeGun(E_GunId gun);

  // endings.cpp
  void WinAdventure();
  void FinishRush();
  void ShowStageFailed();
  void Revive();

  // hud_control.cpp
  void PauseGame();
  void ResumeGame();
  void HideContentUnderlying();
  void ShowContentUnderlying();
  void ShowLevelTextForGameOver();

  // leaving.cpp
  void QuitGame(bool isPause, Action actionBeforeLoadingScene = {});
  void QuitGameVTTankAndSync();

  // saving.cpp
  void OnBackground() override;
  void SaveEverythingAndSync(bool willReleaseData);
  void SaveGame();
  void FinishTheRest();

  // zen.cpp
  void ProcessOptionsVTTank();
  void ShowHideToolBarFoodVTTank();
  void DisableContentUnderlying();
  void EnableContentUnderlying();
  void ChangeBackdrop(int idBg);
  void Tick();
  void UpdateNameFish();

  // manager_game.cpp
  void OnPhysicsStep() override;
  void OnEarlyFrame() override;
  void OnLateFrame() override;

  // Shared with GB in an adventure level and a Zen tank, so what is written here gets saved.
  std::shared_ptr<M_GameSaved> mGameSaved;
  M_LevelData* levelData = nullptr;  // none in a Zen tank
  // By pointer, so that this header need not know the screens.
  const std::unique_ptr<Hud> hud;

  E_GunId gunId = E_GunId::Gun1;  // the run's record mirrors it
  E_GunId gunId_VTTank = E_GunId::Gun2;
  bool isEnableGun = false;

 private:
  void ShowControls(bool isShown);

  bool didWarnBoss_ = false;  // the coming wave has roared
  bool isFirstBossInLevel_ = true;
  bool isShowingToolBarFoodVTTank_ = false;
  bool isPopulated_ = false;
  RoutineHandle covering_;  // waits for a panel to cover the tank
};

}  // namespace mirt
