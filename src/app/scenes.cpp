#include "app/scenes.h"

#include "core/startup/splash.h"
#include "core/state/cs_scenes.h"
#include "screens/menu/main_menu_scene.h"

namespace mirt {
namespace {

constexpr SceneEntry kScenes[] = {
    {CS::SCENE_NAME__SPLASH, BuildSplashScene},
    {CS::SCENE_NAME__MAIN_MENU, BuildMainMenuScene},
};

}  // namespace

std::span<const SceneEntry> AllScenes() { return kScenes; }

}  // namespace mirt
