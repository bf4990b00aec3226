/*
 * Lists the scenes the game can load, pairing each name with the function that builds it. Game
 * registers the whole table and loads its front entry.
 */
#include "app/scenes.h"

#include "arena/scenes.h"
#include "core/startup/splash.h"
#include "core/state/cs_scenes.h"
#include "gallery/scenes.h"
#include "match3/scene/match3_scene.h"
#include "pairconnect/scene.h"
#include "screens/menu/level_selector.h"
#include "screens/menu/main_menu_scene.h"
#include "tank/level/tank_scene.h"

namespace mirt {
namespace {

// The splash must stay first, since the game starts there. Tollwick and Pelltoss take two entries
// each, one for the menu and one for play.
constexpr SceneEntry kScenes[] = {
    {CS::SCENE_NAME__SPLASH, BuildSplashScene},
    {CS::SCENE_NAME__MAIN_MENU, BuildMainMenuScene},
    {CS::SCENE_NAME__LEVEL_SELECTOR, BuildLevelSelectorScene},
    {CS::SCENE_NAME__GAME, BuildTankScene},
    {CS::SCENE_NAME__MINI_GAME__MATCH_3, match3::BuildScene},
    {CS::SCENE_NAME__MINI_GAME__BRELLOW, pairconnect::BuildScene},
    {CS::SCENE_NAME__MINI_GAME__TOLLWICK, TollwickGame::BuildMenuScene},
    {TollwickGame::kGameScene, TollwickGame::BuildGameScene},
    {CS::SCENE_NAME__MINI_GAME__PELLTOSS, Pelltoss::BuildMenuScene},
    {Pelltoss::kGameScene, Pelltoss::BuildGameScene},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const SceneEntry> AllScenes() { return kScenes; }

}  // namespace mirt
