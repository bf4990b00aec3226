/*
 * Runs a repeating search for a move to show the player. A pass waits for the player's turn, takes
 * a hint from a snapshot of the board, and plays the tip on its pieces if the turn is still free.
 * With no hint left it reports to the driver and goes round again. `Stop` ends the loop, and
 * `CheckPossibleCombines` starts it afresh.
 */
#include "match3/play/ai.h"

#include <algorithm>

#include "engine/base/random.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"
#include "match3/look/piece_view.h"
#include "match3/play/level_manager.h"
#include "match3/rules/hints.h"

namespace mirt::match3 {
namespace {

constexpr float kSecondsBeforeSearch = 1;
constexpr float kSecondsBeforeTip = 1;

bool IsLesson() { return LevelManager::THIS->GetGameStatus() == GameState::Tutorial; }

bool IsPlayersTurn() {
  const LevelManager& manager = *LevelManager::THIS;
  return (manager.IsPlaying() || IsLesson()) && !manager.DragBlocked();
}

}  // namespace

void AI::CheckPossibleCombines() {
  Stop();
  search_ = StartRoutine(Search());
}

void AI::Stop() {
  search_.Stop();
  currentPreCombine.clear();
}

Routine AI::Search() {
  // The first pass takes the first hint; later ones pick at random, except in a lesson.
  for (bool isVaried = false;; isVaried = true) {
    co_await Seconds(kSecondsBeforeSearch);
    co_await Until(IsPlayersTurn);
    if (!FindTip(isVaried)) {
      LevelManager::THIS->NoMatches();
      continue;
    }
    co_await Seconds(kSecondsBeforeTip);
    // A swap may have begun during the wait, and its pieces must not wiggle.
    if (!IsPlayersTurn()) continue;
    for (Item* item : currentPreCombine) {
      if (item && item->IsInPlay()) item->View().Play("tip");
    }
  }
}

bool AI::FindTip(bool isVaried) {
  const FieldBoard& board = *LevelManager::THIS->Field();
  std::vector<Hint> hints = FindHints(board.Snapshot());
  if (IsLesson()) {
    std::erase_if(hints, [&](const Hint& hint) {
      return !std::ranges::all_of(hint.items,
                                  [&](Coord at) { return board.GetItem(at)->tutorialItem; });
    });
  }
  if (hints.empty()) return false;
  currentPreCombine =
      Adopt(isVaried && !IsLesson() ? DecorationRandom().Pick(hints) : hints.front());
  return true;
}

// Overwrites `tipItem`, `partnerItem` and `vDirection` but leaves `currentPreCombine` alone. The
// partner goes last in the returned list.
Items AI::IsItemPredicted(ItemsTypes kind) {
  const std::optional<Hint> hint = PredictCombine(LevelManager::THIS->Field()->Snapshot(), kind);
  if (!hint) return {};
  Items items = Adopt(*hint);
  items.push_back(partnerItem);
  return items;
}

// The hint must name at least one piece, as the first becomes `tipItem`.
Items AI::Adopt(const Hint& hint) {
  Items items;
  for (const Coord at : hint.items) items.emplace_back(LevelManager::THIS->Field()->GetItem(at));
  tipItem = items.front();
  partnerItem = LevelManager::THIS->Field()->GetItem(hint.move.to);
  vDirection = ToWorld(hint.move.to - hint.move.from);
  return items;
}

}  // namespace mirt::match3
