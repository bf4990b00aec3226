/*
 * Follows one press from touch to release. A press can skip the finale, strike with an armed boost
 * or take hold of a piece, and later frames measure the motion until it is long or quick enough
 * for a swap. The piece is then let go, so one press makes at most one swap.
 */
#include "match3/play/input_handler.h"

#include <utility>

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "match3/board/field_board.h"
#include "match3/look/piece_view.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

// A swap starts with a flick of this many units in one frame, or with a drag of this length.
constexpr float kShortestFlick = 0.1f;
// Catches slow motion that is no flick: at 0.06 units a frame, the sixth frame reaches 0.36 and
// swaps.
constexpr float kShortestDrag = 0.35f;

// The longer axis wins, and a tie goes to the vertical: (0.3, 0.2) is a step right.
Coord StepOf(Vec2 motion) {
  if (std::abs(motion.x) > std::abs(motion.y)) return motion.x > 0 ? kRight : kLeft;
  return motion.y > 0 ? kUp : kDown;
}

}  // namespace

void InputHandler::OnFrame() {
  const PointerState& pointer = Pointer();
  const Vec2 point = manager_.camera->ScreenToWorld(pointer.position);
  if (pointer.wentDown) {
    MouseDown(point);
  } else if (dragged_) {
    Drag(point);
  }
  // Comes after the drag, so that motion in the frame of the release still counts.
  if (!pointer.isDown) dragged_ = nullptr;
}

void InputHandler::MouseDown(Vec2 point) {
  const GameState state = manager_.GetGameStatus();
  if (state == GameState::PreWinAnimations) manager_.skipWin = true;
  // Widgets block a press while playing, but not in a lesson.
  if (state != GameState::Tutorial && (state != GameState::Playing || IsPointerOverUi())) return;

  Square* square = manager_.Field()->GetSquareAt(point);
  if (!square || manager_.DragBlocked()) return;
  Item* item = square->GetItem();
  if (manager_.tutorialTime && !(item && item->tutorialUsableItem)) return;
  LevelManager::OnStartPlay.Emit();
  manager_.tutorialTime = false;

  // The boost goes first, since it may strike a block in a cell that has no piece to drag.
  if (manager_.FireBoost(*square) || !item || !square->CanGoOut()) return;
  item->View().Play("touch");
  dragged_ = item;
  pressPoint_ = lastPoint_ = point;
}

void InputHandler::Drag(Vec2 point) {
  const Vec2 flick = point - std::exchange(lastPoint_, point);
  const Vec2 drag = point - pressPoint_;
  if (Length(flick) <= kShortestFlick && Length(drag) <= kShortestDrag) return;
  Item& item = *std::exchange(dragged_, nullptr);
  if (manager_.IsPlaying() && item.IsInPlay()) manager_.Swap(item, StepOf(drag));
}

}  // namespace mirt::match3
