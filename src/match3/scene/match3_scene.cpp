/*
 * Puts together the managers, the play field and the map, and wires them to each other. The driver
 * receives both the level's root and the map's canvas, while MenuReference receives the two
 * canvases that it fills when a level has loaded. The static data that passes from one load to the
 * next is reset separately.
 */
#include "match3/scene/match3_scene.h"

#include "core/scenes/manager_mini_game.h"
#include "core/scenes/stage.h"
#include "engine/scene/scene_object.h"
#include "match3/economy/init_script.h"
#include "match3/map/levels_map.h"
#include "match3/play/crossscene_data.h"
#include "match3/play/level_manager.h"
#include "match3/scene/flow.h"
#include "match3/scene/menu_reference.h"
#include "match3/tutorial/tutorial_manager.h"

namespace mirt::match3 {
namespace {

SceneObject& AddCanvas(SceneObject& parent, std::string name, Sorting sorting) {
  return parent.AddChild(std::move(name)).Add<Canvas>(Canvas::Mode::Camera, sorting).Object();
}

}  // namespace

void BuildScene(SceneObject& root) {
  const Stage stage = BuildStage(root);
  stage.canvas.SetName("CanvasGlobal");

  SceneObject& managers = root.AddChild("Managers");
  auto& player = managers.Add<InitScript>();
  auto& exits = managers.Add<ManagerMiniGame>();
  // Ties the saving of the life countdown to the exits' save action.
  exits.actionSave = {player, &InitScript::SaveCountdown};
  auto& menus = managers.Add<MenuReference>();

  LevelManager& driver = BuildPlayField(root, stage.camera);
  driver.Level = root.AddChild("PlayField");
  // The canvases and the tutorial added below it stay hidden along with it until the level is
  // shown.
  driver.Level->SetActive(false);
  menus.canvasBack = AddCanvas(*driver.Level, "CanvasBack", {SortingLayer::Bg1});
  menus.canvasHud = AddCanvas(*driver.Level, "CanvasHud", {SortingLayer::UI});
  BuildTutorial(*driver.Level);

  driver.LevelsMap = AddCanvas(root, "LevelsMap", {SortingLayer::UI});
  // A rush has no map, but the driver still gets an empty canvas to refer to.
  if (!IsRush()) BuildLevelsMap(*driver.LevelsMap, exits);
}

void ResetCrosssceneData() {
  // Nowhere also tells MenuReference that there is no cover to fade out.
  LevelManager::from = LevelManager::From::Nowhere;
  CrosssceneData::currentLevel = 0;
  CrosssceneData::isReplay = CrosssceneData::win = CrosssceneData::openNextLevel = false;
}

}  // namespace mirt::match3
