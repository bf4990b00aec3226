/*
 * Turns a move on the board into a short drag between two points on the screen.
 */
#include "playtest/bots/match3/fingers.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/play/level_manager.h"

namespace mirt::playtest {

void DragPiece(Hand& hand, match3::Move move) {
  constexpr float kDragSeconds = 0.12f;
  const match3::FieldBoard& board = *match3::LevelManager::THIS->Field();
  // `PositionOf` is in the board's own space, so the board's transform applies first and the
  // camera's second.
  const Affine toScreen = WorldToScreen() * board.Object().ToWorld();
  hand.Drag(toScreen.Point(board.PositionOf(move.from)), toScreen.Point(board.PositionOf(move.to)),
            kDragSeconds);
}

}  // namespace mirt::playtest
