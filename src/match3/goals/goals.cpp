/*
 * Counts down the goals of the level in play. CheckItem and CheckLayer hand what was collected to
 * Collect, which notes it as in flight and sends off a picture; the count goes down in Arrive,
 * when that picture lands. Jelly and stars need no flight and change the count directly.
 * InitTargetObjects has to run first, as it fills the counters that the rest reads.
 */
#include "match3/goals/goals.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/goals/animate_items.h"
#include "match3/look/art.h"
#include "match3/look/effects.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

int CountCoverable(const LevelData& level) {
  int cells = 0;
  for (const FieldData& field : level.fields) {
    for (const Coord at : field.levelSquares.Coords()) {
      // Adds 1 for each cell whose top layer is not undestroyable, over all boards of the level.
      cells += !RulesOf(field.levelSquares[at].Top()).undestroyable;
    }
  }
  return cells;
}

}  // namespace

void Goals::InitTargetObjects(const LevelData& level) {
  TargetCounters.clear();
  for (const TargetObject& target : level.targets) {
    const int amount = level.AmountOf(target);
    // Savecount keeps the starting amount, from which OnScoreChanged works out what is left.
    TargetCounters.push_back({.target = target,
                              .extraObject = SpriteOf(target),
                              .count = amount,
                              .Savecount = amount,
                              .countALlsquares = CountCoverable(level)});
  }
}

bool Goals::IsTotalTargetReached() const {
  // Also true while there are no counters, as before InitTargetObjects.
  return std::ranges::all_of(TargetCounters, &TargetCounter::IsTotalTargetReached);
}

bool Goals::IsTargetReachedSublevel(const FieldBoard& board) const {
  return std::ranges::all_of(TargetCounters, [&](const TargetCounter& counter) {
    return counter.IsTargetReachedSublevel(board);
  });
}

bool Goals::WaitForMoveOut() const {
  return std::ranges::any_of(TargetCounters, [](const TargetCounter& counter) {
    return counter.target.NotFinishUntilMoveOut;
  });
}

bool Goals::IsCollecting() const {
  // Any number in flight other than zero counts as true.
  return std::ranges::any_of(TargetCounters, &TargetCounter::inFlight);
}

bool Goals::CheckItem(const Item& item) {
  bool isWanted = false;
  for (std::size_t i = 0; i < TargetCounters.size(); ++i) {
    if (!TargetCounters[i].target.Counts(item.GetPiece())) continue;
    // Collect runs for every counter that matches, even after one has taken the piece, so two
    // goals can each get a copy of it.
    isWanted |= Collect(i, SpriteOf(item.GetPiece()), item.Object().Position());
  }
  return isWanted;
}

bool Goals::CheckLayer(SquareTypes layer, Sprite picture, Vec2 position) {
  bool isWanted = false;
  for (std::size_t i = 0; i < TargetCounters.size(); ++i) {
    if (TargetCounters[i].target.Counts(layer)) isWanted |= Collect(i, picture, position);
  }
  return isWanted;
}

bool Goals::Collect(std::size_t index, Sprite picture, Vec2 position) {
  TargetCounter& counter = TargetCounters[index];
  if (counter.Wanted() < 1) return false;
  ++counter.inFlight;
  // Without a counter on screen the picture flies on the spot, and the count still goes down when
  // it ends.
  const Vec2 goal = counter.TargetGui ? WorldPositionOf(*counter.TargetGui) : position;
  LevelManager& level = *LevelManager::THIS;
  // Carries the index and not a reference to the counter, as InitTargetObjects may refill the
  // vector during the flight.
  AnimateItem(picture, position, goal, {level, [&level, index] { level.goals.Arrive(index); }});
  return true;
}

void Goals::Arrive(std::size_t index) {
  // The counters may be those of another level by now.
  if (index >= TargetCounters.size() || TargetCounters[index].inFlight == 0) return;
  // Both go down together, so a piece is in flight or counted, never both.
  --TargetCounters[index].inFlight;
  --TargetCounters[index].count;
}

void Goals::CheckSquares(std::span<Square* const> squares) {
  const auto hasJelly = [](const Square* square) {
    return square->IsTypeExist(SquareTypes::JellyBlock);
  };
  // All cells are looked at before the first one changes. A single one with jelly is enough, and
  // with none nothing spreads.
  if (std::ranges::any_of(squares, hasJelly)) std::ranges::for_each(squares, &Square::SpreadJelly);
}

void Goals::OnJellySpread() {
  for (TargetCounter& counter : TargetCounters) {
    if (counter.target.kind == TargetKind::JellyBlock) --counter.count;
  }
}

void Goals::OnScoreChanged(int score, int stars) {
  for (TargetCounter& counter : TargetCounters) {
    if (counter.target.kind != TargetKind::Stars) continue;
    // Worked out from the starting amount each time, so repeated calls don't add up. With 3 stars
    // to reach, 2 leave a count of 1, and 4 leave 0 instead of -1.
    counter.count = std::max(0, counter.Savecount - (counter.target.ShowTheScore ? score : stars));
  }
}

}  // namespace mirt::match3
