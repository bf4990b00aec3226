/*
 * Builds the arena's menu scene and its game scene under a given root, both on the same sea floor.
 * For the game it creates the controller first and then fills the handles the controller relies
 * on: the player, the level banner and the power-up icons. The order matters, since later steps
 * read what earlier ones have set.
 */
#include "arena/scenes.h"

#include "arcade/game_view.h"
#include "arcade/menu.h"
#include "arena/figures_view.h"
#include "arena/game_controller.h"
#include "arena/player.h"
#include "core/fx/ambience.h"
#include "core/scenes/stage.h"
#include "core/state/cs_scenes.h"
#include "engine/animation/rig.h"
#include "engine/render/sprite_view.h"
#include "kit/kit.h"

namespace mirt::TollwickGame {
namespace {

void BuildSeaFloor(SceneObject& root) {
  kit::StillLayer(root, {SortingLayer::Bg1})
      .AddChild("SeaFloor")
      .Add<SpriteView>("arena/SeaFloor"_sprite, Sorting{SortingLayer::Bg1});
  BuildAmbience(root, {.rays = 3, .bubbles = 8, .rayAlpha = 0.14f, .sorting = {SortingLayer::Bg4}});
}

void BuildOnlooker(SceneObject& root, RigName rig, std::string_view clip, float x) {
  SceneObject& onlooker = root.AddChild("Onlooker");
  onlooker.SetPosition({x, -4.3f});
  // Rigs face right at a positive scale, so the one on the right is mirrored and both look towards
  // the middle.
  onlooker.SetScale({x < 0 ? 1.5f : -1.5f, 1.5f});
  onlooker.Add<Rig>(rig, clip);
}

// Each icon empties like a clock over a faint copy of itself.
void BuildPowerupIcons(KepGameController& game) {
  SceneObject& row = kit::Row(*game.gameCanvas, "Powerups", ui::TopRight(-330, -76), 0);
  // The controller finds an icon by its PowerupId, so the icons must stand in the order of the
  // powerups table.
  for (std::size_t i = 0; i < std::size(powerups); ++i) {
    ui::Image& faint = kit::Picture(row, "Powerup", ui::Centre().Sized(120, 120), powerups[i].icon);
    faint.color = Color::Rgb(0x6080b0, 0.6f);
    // Hidden until RunPowerup switches it on, and the icon inside it with it.
    faint.Object().SetActive(false);
    // A child of the faint picture, which is why the controller shows and hides the icon's parent.
    // Its fill falls from 1 to 0 as the time runs out.
    game.powerupIcons[i] = kit::Picture(faint.Object(), "Left", ui::Fill(), powerups[i].icon);
    game.powerupIcons[i]->sweep = ui::Sweep::Clockwise;
  }
}

}  // namespace

void BuildMenuScene(SceneObject& root) {
  const Stage stage = BuildStage(root);
  BuildSeaFloor(root);
  BuildOnlooker(root, "arena/Penguin"_rig, "idle", -5.2f);
  BuildOnlooker(root, "arena/Crab"_rig, "walk", 5.1f);
  arcade::BuildMenu(stage.canvas, {.gameScene = kGameScene,
                                   .emblem = "menu/ModeArena"_sprite,
                                   .title = {"arena_title"},
                                   .rules = {"arena_rules"},
                                   .keys = {"arena_keys"}});
}

void BuildGameScene(SceneObject& root) {
  const Stage stage = BuildStage(root);
  BuildSeaFloor(root);
  auto& game = root.AddChild("GameController").Add<KepGameController>();
  game.playerObject = BuildPlayer(root);
  // The middle of the limits is (0, 2). It has to be set before the controller starts, because its
  // OnStart takes the player's place as the first target.
  game.playerObject->SetGround(gameAreaLimits.Centre());

  // The banner and the icons hang on game.gameCanvas, so they follow the view.
  arcade::BuildGameView(stage.canvas, game, CS::SCENE_NAME__MINI_GAME__TOLLWICK);
  game.levelUpCanvas = arcade::BuildBanner(*game.gameCanvas, "LevelUp");
  BuildPowerupIcons(game);
}

}  // namespace mirt::TollwickGame
