/*
 * Puts the unmoving scenery of a board on its squares and edges as child objects with sprites.
 * BuildBoardView walks over the squares once and gives each a tile, a box in the board's sprite
 * mask, the fittings its layout node asks for, and its share of the rim. Pictures on edges go
 * through one helper that turns them to their side, and callers that need another angle or place
 * correct the object it returns.
 */
#include "match3/look/board_view.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"

namespace mirt::match3 {
namespace {

// A picture that is drawn for the lower edge of a cell, put on any of its edges.
SceneObject& AddOnEdge(FieldBoard& board, Coord at, Coord side, Sprite picture,
                       Sorting sorting = kFittingSorting) {
  // Half a step from the cell's centre lies its edge. Down is (0, -1) in the world, at -90
  // degrees, so adding 90 leaves the picture unturned there.
  SceneObject& object = board.Object().AddChild("Fitting");
  object.SetLocalPosition(board.PositionOf(at) + ToWorld(side) * 0.5f);
  object.SetRotation(AngleOf(ToWorld(side)) + 90);
  object.Add<SpriteView>(picture, sorting);
  return object;
}

void AddRim(FieldBoard& board, Coord at, Coord side) {
  const Layout& layout = board.layout;
  const auto isExposed = [&](Coord cell) {
    return layout.Exists(cell) && !layout.Exists(cell + side);
  };
  if (!isExposed(at)) return;
  AddOnEdge(board, at, side, "match3/Border"_sprite, kRimSorting);

  // Each corner ends one straight stretch of the outline.
  const Coord along{-side.row, side.col};
  // Another exposed cell here carries the line on, so no corner is due. Looking only one way along
  // keeps the two sides that meet at a corner from both drawing it.
  if (isExposed(at + along)) return;
  SceneObject& corner = board.Object().AddChild("Corner");
  corner.SetLocalPosition(board.PositionOf(at) + ToWorld(side + along) * 0.5f);
  corner.Add<SpriteView>("match3/BorderCorner"_sprite, Above(kRimSorting));
}

void AddFittings(FieldBoard& board, Coord at, bool showsExits) {
  const Layout::Node& node = board.layout[at];
  for (const Coord side : node.walls) {
    // The cell on its other side has the same wall.
    if (side == kDown || side == kRight || !board.layout.Exists(at + side)) {
      AddOnEdge(board, at, side, "match3/Wall"_sprite);
    }
  }
  if (node.isTeleport) {
    AddOnEdge(board, at, node.direction, "match3/TeleportIn"_sprite);
    const Coord flow = board.layout[*node.nextSquare].direction;
    // Sits on the edge where pieces come in, against the target's flow, but is turned with the
    // flow, half a turn from what the helper set.
    AddOnEdge(board, *node.nextSquare, -flow, "match3/TeleportOut"_sprite)
        .SetRotation(AngleOf(ToWorld(flow)) + 90);
  }
  if (node.isEnterPoint && node.direction != kDown && !board.GetSquare(at)->Spawner) {
    SceneObject& arrow = AddOnEdge(board, at, -node.direction, "match3/Arrow"_sprite);
    arrow.SetRotation(AngleOf(ToWorld(node.direction)) + 90);
    // 0.5 + 0.22 puts the arrow 0.72 from the cell's centre, outside the entry edge.
    arrow.SetLocalPosition(arrow.LocalPosition() - ToWorld(node.direction) * 0.22f);
    arrow.SetScale(0.7f);
  }
  if (showsExits && !node.nextSquare && !board.GetSquare(at)->IsUndestroyable()) {
    SceneObject& exit = AddOnEdge(board, at, node.direction, "match3/IngredientExit"_sprite);
    const Vec2 outwards = ToWorld(node.direction);
    exit.SetScale(0.75f);
    exit.SetLocalPosition(exit.LocalPosition() + outwards * 0.08f);
    // The sign swings between 0.58 and 0.68 from the cell's centre.
    tween::MoveLocal(exit, exit.LocalPosition() + outwards * 0.1f, 0.6f)
        .Curve(Ease::InOutSine)
        .PingPong();
  }
}

}  // namespace

void BuildBoardView(FieldBoard& board, bool showsExits) {
  SpriteMask& mask = board.Object().Add<SpriteMask>();
  for (Square* square : board.GetSquares()) {
    const Coord at = square->at;
    const bool isDark = (at.col + at.row) % 2 == 1;
    square->Object().Add<SpriteView>(isDark ? "match3/Cell1"_sprite : "match3/Cell0"_sprite,
                                     kTileSorting);
    mask.boxes.push_back(Box::Around(board.PositionOf(at), {1, 1}));
    AddFittings(board, at, showsExits);
    for (const Coord side : kCross) AddRim(board, at, side);
  }
}

}  // namespace mirt::match3
