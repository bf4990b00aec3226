/*
 * Moves the pieces of a board one cell per step. OnFrame advances a progress_ shared by all
 * movers, and whenever it reaches 1 BeginStep settles those that have arrived, asks FallOneStep
 * for the next drops and has Apply turn them into movers. The squares hold the new arrangement as
 * soon as a step begins, and Place only draws the pieces on their way to it.
 */
#include "match3/board/gravity.h"

#include <algorithm>
#include <utility>

#include "core/audio/sound.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/board/refill.h"
#include "match3/look/effects.h"
#include "match3/look/piece_view.h"
#include "match3/play/level_manager.h"
#include "match3/rules/falling.h"

namespace mirt::match3 {
namespace {

// Cells a second, after falling for so long.
constexpr float FallingCurve(float seconds) { return std::min(2 + 32 * seconds, 16.0f); }

}  // namespace

bool Gravity::IsActive() const {
  if (!movers_.empty()) return true;
  // The step is tried on a copy, so asking moves nothing.
  Grid grid = board_.Snapshot();
  return !FallOneStep(grid).empty();
}

void Gravity::OnFrame() {
  if (board_.StopFall()) return;
  if (movers_.empty()) {
    const LevelManager& manager = *LevelManager::THIS;
    // BeginStep must stay last in this test, because it changes the board.
    if (!manager.IsCascading() || manager.Field() != &board_ || !BeginStep()) return;
    progress_ = fallTime_ = 0;
  }
  fallTime_ += FrameSeconds();
  // The speed begins at 2 cells a second and reaches its limit of 16 after 0.4375 seconds, as 2 +
  // 32 * 0.4375 = 16.
  progress_ += FallingCurve(fallTime_) * FrameSeconds();
  while (progress_ >= 1 && BeginStep()) progress_ -= 1;
  // What is left over carries on: a progress of 2.3 begins two steps and draws the second at 0.3.
  for (const Mover& mover : movers_) Place(mover, progress_);
}

bool Gravity::BeginStep() {
  const std::vector<Mover> arrived = std::exchange(movers_, {});
  for (const Mover& mover : arrived) {
    if (!mover.item || !mover.item->square) continue;
    Place(mover, 1);
    mover.item->View().SetMasked(false);
    // Cleared before the snapshot, which copies it. Apply sets it again on a piece that falls
    // further, and so the loop below lands only those that have stopped.
    mover.item->falling = false;
  }

  Grid grid = board_.Snapshot();
  for (const Drop& drop : FallOneStep(grid)) movers_.push_back(Apply(drop));

  bool hasLanded = false;
  for (const Mover& mover : arrived) {
    if (!mover.item || !mover.item->IsInPlay() || mover.item->falling) continue;
    mover.item->Land();
    hasLanded = true;
  }
  if (hasLanded) PlaySound(acSound_Match3_Drop);
  return !movers_.empty();
}

Gravity::Mover Gravity::Apply(const Drop& drop) {
  Square& square = *board_.GetSquare(drop.to);
  const Vec2 flow = ToWorld(board_.layout[drop.to].direction);
  Mover mover{.to = board_.PositionOf(drop.to)};
  if (drop.from) {
    const Layout::Node& origin = board_.layout[*drop.from];
    mover.item = board_.GetItem(*drop.from);
    mover.from = board_.PositionOf(*drop.from);
    // SetItem detaches whatever the target still holds, so a piece there must have left through an
    // earlier drop.
    square.SetItem(mover.item);
    if (origin.isTeleport && origin.nextSquare == drop.to) {
      mover.leaving = ToWorld(origin.direction);
      mover.arriving = flow;
      ShowEffect("match3/Teleport"_effect, square.Position() - flow * 0.5f);
    }
  } else {
    mover.item = board_.GenItem(square, NextPiece(square));
    mover.item->View().SetMasked(true);
    // A new piece starts one cell upstream and stays masked until it has arrived.
    mover.from = mover.to - flow;
  }
  mover.item->falling = true;
  return mover;
}

void Gravity::Place(const Mover& mover, float progress) const {
  if (!mover.item || !mover.item->square) return;
  SceneObject& object = mover.item->Object();
  if (mover.leaving == Vec2{}) return object.SetLocalPosition(Lerp(mover.from, mover.to, progress));

  // It shrinks into one gate and grows out of the other.
  object.SetScale(std::abs(2 * progress - 1));
  // At 0.25 it is a quarter of a cell out of the first gate at half size, and at 0.75 a quarter
  // short of its target, again at half size. The jump comes at 0.5, where the scale is zero.
  object.SetLocalPosition(progress < 0.5f ? mover.from + mover.leaving * progress
                                          : mover.to - mover.arriving * (1 - progress));
}

}  // namespace mirt::match3
