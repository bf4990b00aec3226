#include "kit/kit.h"
#include "pairconnect/board/game_controller.h"

namespace mirt::pairconnect {
namespace {

// The largest boards and the ring round them need 1.43 times this height. The middle lies a little
// low, for the top bar.
constexpr Placement kGridPlace{
    .anchorMin = {0.155f, 0.195f}, .anchorMax = {0.845f, 0.805f}, .position = {0, -50}};

}  // namespace

SceneObject& BuildBoard(SceneObject& parent, GameController& board) {
  SceneObject& root = parent.AddChild("Board", ui::Fill());
  board.rectGrid = root.AddChild("Grid", kGridPlace);
  board.gridParent = board.rectGrid->AddChild("Tiles", ui::Fill())
                         .Add<ObjectPool>([&board](SceneObject& tiles) -> SceneObject& {
                           CellItem& item = BuildCellItem(tiles);
                           item.Object().Add<ui::Button>().OnPress(
                               {board, item, [&board, &item] { board.OnPressItem(item); }});
                           return item.Object();
                         });
  board.effectLayer = board.rectGrid->AddChild("Effects");
  return root;
}

}  // namespace mirt::pairconnect
