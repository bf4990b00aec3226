#include "tank/level/tank_scene.h"

#include "core/scenes/stage.h"
#include "engine/scene/scene.h"
#include "engine/ui/place.h"
#include "screens/hud/hud.h"
#include "tank/entities/walls.h"
#include "tank/input/food_drop.h"
#include "tank/level/backdrop.h"
#include "tank/level/manager_game.h"

namespace mirt {

void BuildTankScene(SceneObject& root) {
  const Stage stage = BuildStage(root);
  MeasurePlayField(stage.camera);
  // The HUD is laid out for the run, so the run is bound first.
  auto& level = root.AddChild("Level").Add<ManagerGame>();

  level.backdrop = root.AddChild("Backdrop").Add<Backdrop>();
  BuildPlatformBounds(root);
  BuildFoodDrop(root);

  level.goCanvasHealthBar = root.AddChild("HealthBars");
  level.goPanelNameFish = stage.canvas.AddChild("FishNames", ui::Fill());
  level.canvas = stage.canvas.Get<Canvas>();
  *level.hud = BuildHud(stage.canvas);
}

}  // namespace mirt
