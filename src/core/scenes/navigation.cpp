/*
 * Sends scene changes through the one `SceneTransitor` and refuses a new one while another is
 * under way.
 */
#include "core/scenes/navigation.h"

#include "core/scenes/scene_transitor.h"
#include "core/state/gb.h"
#include "core/utils/delay.h"

namespace mirt::UtilsMirt {
namespace {

void GoBack(int sceneId, std::string_view sceneName, Component& host) {
  // `GotoScene` checks this too, but by then `GB.SCENE_ID` would already name a scene that is not
  // going to be loaded.
  if (IsLeavingScene()) return;
  GB.SCENE_ID = sceneId;
  GotoScene(sceneName, host);
}

}  // namespace

// A refused call also drops its action without running it.
void GotoScene(std::string_view sceneName, Component& host, Action actionBeforeLoadingScene) {
  if (IsLeavingScene()) return;
  ClearAllDelayCalls(&host);
  SceneTransitor::Instance().LoadScene(sceneName, std::move(actionBeforeLoadingScene));
}

bool IsLeavingScene() { return SceneTransitor::Instance().IsLeaving(); }

void ActionBackToMainMenu(Component& host) {
  GoBack(CS::SCENE_ID__MAIN_MENU, CS::SCENE_NAME__MAIN_MENU, host);
}

void ActionBackToLevelChooser(Component& host) {
  GoBack(CS::SCENE_ID__MIRT_LEVEL_CHOOSER, CS::SCENE_NAME__LEVEL_SELECTOR, host);
}

}  // namespace mirt::UtilsMirt
