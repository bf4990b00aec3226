/*
 * Takes the player out of the tank scene and picks the next one. QuitGame restores the time scale,
 * ends the shared pets if no action was passed, and lets LeaveAdventure choose between a
 * mini-game, the main menu and the level chooser. A rush goes to the main menu, and a Zen tank
 * takes its own way there, with a save.
 */
#include "tank/level/leaving.h"

#include "core/scenes/navigation.h"
#include "core/services/analytics.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/entity_final.h"
#include "tank/entities/roster.h"
#include "tank/level/level_rules.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

using enum E_PetId;

constexpr E_PetId kSharedPets[] = {
    Swallow,    Director,     SlowDownMoney, AttackLamp,       AttackGhost,          AttackPoison,
    AttackFire, AttackFrozen, AttackThunder, AttackBiteBottom, AttackBiteBottomHigh, KeepFood};

struct Destination {
  int sceneId;
  const char* sceneName;
};

constexpr Destination kMainMenu{CS::SCENE_ID__MAIN_MENU, CS::SCENE_NAME__MAIN_MENU};
constexpr Destination kSelector{CS::SCENE_ID__MIRT_LEVEL_CHOOSER, CS::SCENE_NAME__LEVEL_SELECTOR};
// Both mini-games share one scene id, so only the name tells them apart.
constexpr Destination kArena{CS::SCENE_ID__MINIGAME, CS::SCENE_NAME__MINI_GAME__TOLLWICK};
constexpr Destination kGallery{CS::SCENE_ID__MINIGAME, CS::SCENE_NAME__MINI_GAME__PELLTOSS};

void GoTo(Destination destination, ManagerGame& level, Action beforeLoading = {}) {
  GB.SCENE_ID = destination.sceneId;
  UtilsMirt::GotoScene(destination.sceneName, level, std::move(beforeLoading));
}

// A reward, one of its two guides or the cup.
bool HasMainMenuNews() {
  return GB.levelId_ForReward != 0 || GB.levelMax == E_LevelId::_1_1 ||
         GB.levelMax == E_LevelId::_1_4 ||
         (GB.levelMax == GB.LEVEL_LAST && GB.levelId == GB.LEVEL_LAST);
}

void LeaveAdventure(ManagerGame& level, bool isPause, Action beforeLoading) {
  // With _2_8 in the record, a call without isPause leads to Tollwick; with isPause it leads to
  // the main menu or the chooser.
  const E_MiniGameId game = MiniGameAfter(level.mGameSaved->levelIdSaved);
  if (isPause || game == E_MiniGameId::None) {
    return GoTo(HasMainMenuNews() ? kMainMenu : kSelector, level, std::move(beforeLoading));
  }
  const bool isArena = game == E_MiniGameId::Tollwick;
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MINIGAME_PLAY, isArena ? "Tollwick" : "Pelltoss");
  GoTo(isArena ? kArena : kGallery, level);
}

}  // namespace

void ReleaseGlobalObjects() {
  for (const E_PetId id : kSharedPets) {
    EntityFinal* pet = FindPet(id);
    // A shared pet that is not found is simply passed over.
    if (!pet) continue;
    Arrange(GB.petCurrent, *pet, true);
    pet->Object().Destroy();
  }
}

void ManagerGame::QuitGame(bool isPause, Action actionBeforeLoadingScene) {
  // A second call while the scene is already changing must not start another change.
  if (UtilsMirt::IsLeavingScene()) return;
  if (UtilsMirt::isVirtualTank()) return QuitGameVTTankAndSync();

  SetTimeScale(1);
  if (!actionBeforeLoadingScene) ReleaseGlobalObjects();
  if (UtilsMirt::IsAdventure()) {
    LeaveAdventure(*this, isPause, std::move(actionBeforeLoadingScene));
  } else {
    GoTo(kMainMenu, *this);
  }
}

void ManagerGame::QuitGameVTTankAndSync() {
  // The save travels along as the action before loading instead of running here at once.
  GoTo(kMainMenu, *this, {*this, [this] { SaveEverythingAndSync(true); }});
}

}  // namespace mirt
