#include "match3/look/board_view.h"

#include "engine/animation/tween.h"
#include "engine/render/line_view.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"

namespace mirt::match3 {
namespace {

struct Stroke {
  float width;
  Color color;
};

constexpr Stroke kRimStrokes[] = {{0.24f, Color::Rgb(0x0b3566)}, {0.14f, Color::Rgb(0xa6e6ff)}};
constexpr float kRimOutset = 0.03f;

// A picture that is drawn for the lower edge of a cell, put on any of its edges.
SceneObject& AddOnEdge(FieldBoard& board, Coord at, Coord side, Sprite picture) {
  SceneObject& object = board.Object().AddChild("Fitting");
  object.SetLocalPosition(board.PositionOf(at) + ToWorld(side) * 0.5f);
  object.SetRotation(AngleOf(ToWorld(side)) + 90);
  object.Add<SpriteView>(picture, kFittingSorting);
  return object;
}

// One line for each straight stretch of the board's outline on that side of its cells.
void AddRim(FieldBoard& board, Coord side) {
  const Layout& layout = board.layout;
  const Coord along{-side.row, side.col};
  const auto isExposed = [&](Coord at) { return layout.Exists(at) && !layout.Exists(at + side); };
  const auto corner = [&](Coord at, Coord towards) {
    const float reach = layout.Exists(at + towards) ? 0.5f - kRimOutset : 0.5f + kRimOutset;
    return board.PositionOf(at) + ToWorld(side) * (0.5f + kRimOutset) + ToWorld(towards) * reach;
  };
  for (const Coord first : layout.Cells()) {
    if (!isExposed(first) || isExposed(first - along)) continue;
    Coord last = first;
    while (isExposed(last + along)) last = last + along;
    Sorting sorting = kRimSorting;
    for (const Stroke& stroke : kRimStrokes) {
      auto& line = board.Object().AddChild("Rim").Add<LineView>(LineStyle{.width = stroke.width});
      line.points = {corner(first, -along), corner(last, along)};
      line.color = stroke.color;
      line.sorting = sorting;
      sorting = Above(sorting);
    }
  }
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
    AddOnEdge(board, *node.nextSquare, -flow, "match3/TeleportOut"_sprite)
        .SetRotation(AngleOf(ToWorld(flow)) + 90);
  }
  if (showsExits && !node.nextSquare && !board.GetSquare(at)->IsUndestroyable()) {
    SceneObject& exit = AddOnEdge(board, at, node.direction, "match3/Exit"_sprite);
    tween::MoveLocal(exit, exit.LocalPosition() + ToWorld(node.direction) * 0.1f, 0.6f)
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
    square->Object().Add<SpriteView>(isDark ? "match3/Tile1"_sprite : "match3/Tile0"_sprite,
                                     kTileSorting);
    mask.boxes.push_back(Box::Around(board.PositionOf(at), {1, 1}));
    AddFittings(board, at, showsExits);
  }
  for (const Coord side : kCross) AddRim(board, side);
}

}  // namespace mirt::match3
