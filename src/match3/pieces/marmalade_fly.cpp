/*
 * Sends a copy of a marmalade piece across the board to destroy one target. Fly takes off, then
 * searches and dives until it reaches something or the search time is over, and in both cases ends
 * with a splash and the object's removal. A target is either a piece or a bare cell, and one of
 * the two fields is empty accordingly; HasTarget and ReachItem decide by that which rules apply.
 * The marmalade waits for this removal before it goes itself.
 */
#include "match3/pieces/marmalade_fly.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"
#include "match3/look/effects.h"
#include "match3/pieces/marmalade_targets.h"

namespace mirt::match3 {
namespace {

constexpr float kTakeOffSeconds = 0.5f;
constexpr float kDiveSeconds = 0.4f;
constexpr float kLongestSearch = 3;
constexpr float kCruiseRadius = 3;
constexpr float kSwerve = 2.5f;
constexpr float kCruiseScale = 1.5f;

}  // namespace

MarmaladeFly& MarmaladeFly::Launch(const Item& marmalade, const Orders& orders) {
  SceneObject& object =
      MakeCopy(SpriteOf(marmalade.GetPiece()), marmalade.Object().Position(), kFlyerSorting)
          .Object();
  AddTrail(object, "match3/FlyerTrail"_effect, kFlyerSorting);
  MarmaladeFly& flyer = object.Add<MarmaladeFly>(marmalade.Field(), marmalade.GetColor(), orders);
  // Started on the flyer, so the flight belongs to it and not to the marmalade.
  flyer.StartRoutine(flyer.Fly());
  return flyer;
}

Routine MarmaladeFly::Fly() {
  co_await TakeOff();
  // The limit is tested only between dives. One begun at 2.9 seconds still runs its 0.4 and may
  // hit at 3.3.
  for (const double end = GameTime() + kLongestSearch; GameTime() < end;) {
    if (FindTarget()) co_await Dive();
    // Asked again because Dive also returns when the target was lost on the way; the next frame
    // then starts a new search.
    if (HasTarget()) {
      ReachItem();
      break;
    }
    co_await NextFrame();
  }
  ShowEffect("match3/Splash"_effect, Object().Position(), TintOf(color_));
  Object().Destroy();
}

Routine MarmaladeFly::TakeOff() {
  // Where it ends up decides which target is the nearest.
  const Vec2 to = board_.Object().Position() + RulesRandom().InUnitCircle() * kCruiseRadius;
  const Vec2 from = Object().Position();
  // The side is mere looks, so it draws from the decoration numbers and leaves the sequence of the
  // rules untouched.
  const float side = DecorationRandom().Chance(0.5f) ? 1 : -1;
  const Vec2 bend = from + Vec2{side * kSwerve, 0};
  tween::Scale(Object(), kCruiseScale, kTakeOffSeconds);
  tween::Rotate(Object(), side * 360, kTakeOffSeconds).Curve(Ease::OutSine);
  const Tween flight = tween::Value(*this, 0, 1, kTakeOffSeconds, [=, this](float t) {
    // A curve bent towards `bend`: halfway along it is a quarter of `from`, half of `bend` and a
    // quarter of `to`.
    Object().SetPosition(Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t));
  });
  flight.Curve(Ease::OutSine);
  co_await Seconds(kTakeOffSeconds);
  // Stops the tween from moving the flyer during the dive, and the next line puts it exactly on
  // its end point.
  flight.Cancel();
  Object().SetPosition(to);
}

Routine MarmaladeFly::Dive() {
  const Vec2 from = Object().Position();
  tween::Scale(Object(), 1, kDiveSeconds).Curve(Ease::InQuad);
  for (float time = 0; time < kDiveSeconds;) {
    co_await NextFrame();
    // Comes after the wait and before the target is read, since the piece may have been destroyed
    // in that frame.
    if (!HasTarget()) co_return;
    time += FrameSeconds();
    // Read anew each frame, so the flyer follows a piece that is falling.
    const Vec2 to = targetBlock_ ? targetBlock_->Position() : targetItem_->Object().Position();
    Object().SetPosition(Lerp(from, to, Eased(Ease::InBack, Clamp01(time / kDiveSeconds))));
  }
}

bool MarmaladeFly::FindTarget() {
  // The authored aim serves for the first search alone. If that target is lost, the next search is
  // free.
  const std::vector<Square*> candidates =
      FindMarmaladeTargets(board_, orders_.setJelly, std::exchange(orders_.aim, std::nullopt));
  targetItem_ = nullptr;
  targetBlock_ = nullptr;
  if (candidates.empty()) return false;

  Square& nearest = *std::ranges::min(candidates, {}, [this](const Square* square) {
    return Distance(square->Position(), Object().Position());
  });
  // A piece is preferred to its cell, and is then followed wherever it falls. The cell itself
  // becomes the target only when it is empty of pieces.
  targetItem_ = nearest.GetItem();
  if (!targetItem_) targetBlock_ = &nearest;
  (targetItem_ ? targetItem_->marmaladeTarget : nearest.marmaladeTarget) = this;
  return true;
}

bool MarmaladeFly::HasTarget() const {
  // A cell stays a target as long as it has an obstacle to destroy, so another blow can take it
  // away.
  if (targetBlock_) return targetBlock_->IsHaveDestroybleObstacle();
  return targetItem_ && targetItem_->IsInPlay();
}

void MarmaladeFly::ReachItem() {
  Square& square = targetBlock_ ? *targetBlock_ : *targetItem_->square;
  // Jelly is spread before the destruction, while the target still stands on its cell.
  if (orders_.setJelly) square.SpreadJelly();
  if (targetBlock_) return square.DestroyBlock();

  Item* item = targetItem_;
  const ItemsTypes type = item->Type();
  const bool isConvertible =
      type == ItemsTypes::NONE || type == ItemsTypes::TimeBomb || type == ItemsTypes::MULTICOLOR;
  // Other kinds keep what they are and go off with their own effect. A converted target is a new
  // piece, so the blow below has to go to the successor.
  if (orders_.nextItemType != ItemsTypes::NONE && isConvertible) {
    item = &item->ChangeType(orders_.nextItemType);
  }
  item->DestroyItem({.color = color_, .isAimed = true});
}

}  // namespace mirt::match3
