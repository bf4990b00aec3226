/*
 * Builds a stage under the root and puts the menu's backdrop on its canvas.
 */
#include "screens/menu/main_menu_scene.h"

#include "core/scenes/stage.h"
#include "kit/kit.h"

namespace mirt {

void BuildMainMenuScene(SceneObject& root) {
  kit::Backdrop(BuildStage(root).canvas, "menu/Backdrop"_sprite);
}

}  // namespace mirt
