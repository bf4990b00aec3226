/*
 * Assembles the player, the items and the enemies as scene objects: a parent with the behaviour
 * component, a shadow below it and the visible part as a second child. Each builder fills the
 * component's rig or clips handle before it returns, because OnStart and OnFrame use it unchecked.
 * None of them places the figure; the caller does that with SetGround.
 */
#include "arena/figures_view.h"

#include "arena/enemy.h"
#include "arena/game_controller.h"
#include "arena/item.h"
#include "arena/player.h"
#include "core/resources/sorting_layers.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "engine/render/sprite_view.h"

namespace mirt::TollwickGame {
namespace {

// The scale goes on the shadow alone. Set on the figure, it would enlarge the footprint as well.
SceneObject& BuildFigure(SceneObject& parent, std::string name, float shadowScale) {
  SceneObject& figure = parent.AddChild(std::move(name));
  SceneObject& shadow = figure.AddChild("Shadow");
  shadow.SetScale(shadowScale);
  shadow.Add<SpriteView>("arena/Shadow"_sprite, Sorting{SortingLayer::Bg3});
  return figure;
}

}  // namespace

KepPlayer& BuildPlayer(SceneObject& parent) {
  SceneObject& figure = BuildFigure(parent, "Player", 1.1f);
  auto& player = figure.Add<KepPlayer>();
  player.rig = figure.AddChild("Rig").Add<Rig>("arena/Penguin"_rig, "idle");
  return player;
}

KepItem& BuildItem(SceneObject& parent, KepGameController& controller, const ItemKind& kind) {
  SceneObject& figure = BuildFigure(parent, "Item", 0.85f);
  SceneObject& picture = figure.AddChild("Picture");
  // The figure's own position is its point on the ground, so the picture is raised to stand above
  // the shadow.
  picture.SetLocalPosition({0, 0.48f});
  picture.Add<SpriteView>(kind.sprite);
  auto& item = figure.Add<KepItem>(controller, kind);
  // The clips play on the whole figure, not on the picture alone.
  item.clips = figure.Add<ClipPlayer>("arena_item"_clips);
  return item;
}

KepEnemy& BuildEnemy(SceneObject& parent, KepGameController& controller, const EnemyKind& kind) {
  SceneObject& figure = BuildFigure(parent, "Enemy", 1.5f);
  auto& enemy = figure.Add<KepEnemy>(controller, kind);
  enemy.rig = figure.AddChild("Rig").Add<Rig>(kind.rig);
  return enemy;
}

}  // namespace mirt::TollwickGame
