// One turn: the lock, the swap, the cascade that follows, and the reshuffle of a dead board.

#include <algorithm>

#include "core/audio/sound.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/look/effects.h"
#include "match3/look/piece_view.h"
#include "match3/play/ai.h"
#include "match3/play/level_manager.h"
#include "match3/rules/chance.h"
#include "match3/rules/swap.h"

namespace mirt::match3 {
namespace {

constexpr float kSwapSeconds = 0.2f;
constexpr int kMatchesForPraise = 3;
constexpr float kSecondsBeforeShuffle = 1.5f;

Tween Slide(Item& item, Coord to) {
  return tween::MoveLocal(item.Object(), item.Field().PositionOf(to), kSwapSeconds)
      .Curve(Ease::InOutSine);
}

// Moves the pictures alone. A colour bomb and its partner meet in one place.
Routine SlidePair(Handle<Item> item1, Coord to1, Handle<Item> item2, Coord to2) {
  item1->View().SetSorting(Above(kPieceSorting, 3));
  const Tween slide = Slide(*item1, to1);
  if (item1->Type() != ItemsTypes::MULTICOLOR && item2->Type() != ItemsTypes::MULTICOLOR) {
    Slide(*item2, to2);
  }
  co_await While([slide] { return slide.Exists(); });
  item1->View().SetSorting(kPieceSorting);
}

}  // namespace

// The lock is the running of those routines, so it cannot outlast them.
bool LevelManager::DragBlocked() const { return action_.IsRunning() || IsCascading(); }

void LevelManager::Swap(Item& dragged, Coord step) {
  const Move move{dragged.square->at, dragged.square->at + step};
  if (DragBlocked() || !CanSwitch(Field()->Snapshot(), move)) return;
  ai->Stop();
  action_ = StartRoutine(Switching(dragged, Field()->GetItem(move.to)));
}

Routine LevelManager::Switching(Handle<Item> item1, Handle<Item> item2) {
  FieldBoard& board = *Field();
  const Move move{item1->square->at, item2->square->at};
  const bool isFree = activatedBoost_ == BoostType::FreeMove;
  const Verdict verdict = JudgeSwap(board.Snapshot(), move, isFree);
  co_await SlidePair(item1, move.to, item2, move.from);
  if (!verdict.isAllowed) {
    PlaySound(acSound_Match3_Wrong);
    co_await SlidePair(item1, move.from, item2, move.to);
    ai->CheckPossibleCombines();
    co_return;
  }

  if (isFree) {
    ShowEffect("match3/BoostFreeMove"_effect, item1->Object().Position());
    SpendArmedBoost();
  } else {
    if (!levelData.IsTimed()) --levelData.limit;
    ++moveID;
  }
  board.GetSquare(move.to)->SetItem(item1);
  board.GetSquare(move.from)->SetItem(item2);
  FindMatches();

  const auto carrierOf = [&](const Combine& match) {
    return match.Contains(move.to) ? item1 : item2;
  };
  if (IsBonus(item1->Type()) && IsBonus(item2->Type())) {
    // Their joint effect takes the place of the matches, but for the bonus that those make.
    for (const Combine& match : verdict.matches) carrierOf(match)->nextType = match.nextType;
    if (Combinable(item1->Type()) && Combinable(item2->Type())) item1->BlockFalls();
    item1->Check(*item2);
  } else {
    item1->Check(*item2);
    for (const Combine& match : verdict.matches) board.DestroyMatch(match, carrierOf(match), true);
  }
}

void LevelManager::FindMatches() {
  if (!IsCascading()) cascade_ = StartRoutine(FallingDown());
}

Routine LevelManager::FallingDown() {
  FieldBoard& board = *Field();
  board.thrivingBlockDestroyed = false;
  combo = 0;
  ai->Stop();
  for (bool isSettled = false; !isSettled;) {
    co_await NextFrame();
    board.CheckBottom();
    board.CheckBigBlocksCleared();
    if (board.IsBusy()) continue;

    // Most matches are made by a swap or a landing. These are the ones that those passed over.
    const std::vector<Combine> matches = GetCombines(board.Snapshot());
    for (const Combine& match : matches) {
      const int carrier = NextRandom(static_cast<int>(match.items.size()), RulesRandom());
      board.DestroyMatch(match, board.GetItem(match.items[carrier]), true);
    }
    // A turn that ended during a pause would never be judged.
    isSettled = matches.empty() && !goals.IsCollecting() && gameStatus_ != GameState::Pause;
  }
  cascade_ = {};
  if (IsPlaying()) EndTurn();
}

void LevelManager::EndTurn() {
  if (combo >= kMatchesForPraise) OnCombo.Emit();
  ai->CheckPossibleCombines();
  OnTurnEnd.Emit();
  CheckWinLose();
}

void LevelManager::NoMatches() {
  if (!IsPlaying()) return;
  if (Field()->fieldData.noRegenLevel) {
    noTip_ = true;
    return CheckWinLose();
  }
  SetGameStatus(GameState::RegenLevel);
  StartRoutine(ReGenLevel());
}

Routine LevelManager::ReGenLevel() {
  PlaySound(acSound_TransitionSoft);
  OnNoMoreMatches.Emit();
  co_await Seconds(kSecondsBeforeShuffle);
  OnLevelLoaded.Emit();
  // Blocks may have left too little room for any move, and more moves would not help.
  SetGameStatus(Field()->RegenItems() ? GameState::Playing : GameState::GameOver);
}

}  // namespace mirt::match3
