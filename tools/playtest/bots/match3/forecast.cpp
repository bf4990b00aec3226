/*
 * Plays one swap out on a snapshot of the board and adds up its worth in `worth_`. `WorthOf` swaps
 * the pieces, sets off the bonus pair or the matches, then lets the board fall and match again.
 * `DestroyAll`, `Destroy`, `Explode` and `Hit` call one another; this ends because a piece leaves
 * the grid before it explodes and a cell is hit once a round. The goal counters are only read, so
 * they do not run down during the forecast.
 */
#include "playtest/bots/match3/forecast.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "match3/board/field_board.h"
#include "match3/pieces/item_kinds.h"
#include "match3/play/level_manager.h"
#include "match3/rules/falling.h"

namespace mirt::playtest {
namespace {

using namespace match3;

// In plain pieces destroyed.
constexpr float kGoalPiece = 6;
constexpr float kGoalCell = 12;
constexpr float kObstacle = 4;
constexpr float kNearGoal = 3;
constexpr float kIngredientStep = 12;
constexpr float kIngredientOut = 30;
constexpr float kFlyers = 22;
constexpr float kBombOnLastMove = 600;

// Steps added for an ingredient whose way is barred for good.
constexpr int kDetour = 12;
// A reach that stands for the whole row or column.
constexpr int kFar = 99;
constexpr int kCascadesForeseen = 4;

// Of having it on the board for a later move.
constexpr float WorthOfBonus(ItemsTypes type) {
  if (type == ItemsTypes::MULTICOLOR) return 36;
  return IsBonus(type) ? 15 : 0;
}

}  // namespace

Forecast::Forecast(const LevelManager& manager)
    : manager_(manager),
      grid_(manager.Field()->Snapshot()),
      layers_(grid_.Cols(), grid_.Rows()),
      nearness_(grid_.Cols(), grid_.Rows()),
      wasHit_(grid_.Cols(), grid_.Rows()) {
  for (const Square* square : manager.Field()->GetSquares()) layers_[square->at] = square->Layers();
  for (const ItemTimeBomb* bomb : ItemTimeBomb::AllOn(*manager.Field())) {
    // The most urgent bomb sets the worth of every bomb: 600 with 0 on its timer, 200 with 1,
    // about 55 with 5.
    bombWorth_ = std::max(bombWorth_, kBombOnLastMove / static_cast<float>(2 * bomb->Timer() + 1));
  }
  MeasureNearness();
}

bool Forecast::IsWanted(const auto& thing) const {
  return std::ranges::any_of(manager_.goals.TargetCounters, [&](const TargetCounter& counter) {
    return counter.count > 0 && counter.target.Counts(thing);
  });
}

bool Forecast::HasJelly(Coord at) const {
  return !layers_[at].empty() && layers_[at].front() == SquareTypes::JellyBlock;
}

bool Forecast::NeedsWork(Coord at) const {
  if (grid_[at].type == SquareTypes::BigBlock) return false;
  return std::ranges::any_of(manager_.goals.TargetCounters, [&](const TargetCounter& counter) {
    return counter.target.AmountOn(layers_[at], true) > 0;
  });
}

void Forecast::MeasureNearness() {
  const Coords& cells = grid_.GetLayout().Cells();
  for (const Coord goal : cells) {
    if (!NeedsWork(goal)) continue;
    for (const Coord at : cells) {
      const int distance = std::abs(at.col - goal.col) + std::abs(at.row - goal.row);
      // The nearest goal cell counts, not the sum of them: 3 on the cell itself, 1.5 beside it, 1
      // two steps away.
      nearness_[at] = std::max(nearness_[at], kNearGoal / static_cast<float>(1 + distance));
    }
  }
}

float Forecast::WorthOfPieces() const {
  const Layout& layout = grid_.GetLayout();
  // On the last move a bonus left on the board is worth nothing.
  const bool hasLaterMoves = manager_.levelData.limit > 1;
  float worth = 0;
  for (const Coord at : layout.Cells()) {
    if (!grid_[at].piece) continue;
    if (hasLaterMoves) worth += WorthOfBonus(grid_[at].piece->type);
    if (grid_[at].piece->type != ItemsTypes::INGREDIENT) continue;
    // An ingredient is a debt that shrinks on its way out. With three open squares still ahead it
    // stands at -66, one square further on at -54, on its last square at -30, and once gone at 0.
    worth -= kIngredientOut;
    for (auto next = layout[at].nextSquare; next; next = layout[*next].nextSquare) {
      worth -= kIngredientStep * (RulesOf(grid_[*next].type).undestroyable ? kDetour : 1);
    }
  }
  return worth;
}

float Forecast::WorthOf(Move move) {
  // Taken before anything changes, so that only the difference the move makes is counted.
  const float before = WorthOfPieces();
  const Verdict verdict = JudgeSwap(grid_, move);
  // The swap is judged on the old places and only then carried out. Both cells must hold a piece,
  // as the next line reads them unchecked.
  std::swap(grid_[move.from].piece, grid_[move.to].piece);
  if (IsSwitchBonus(grid_[move.from].piece->type, grid_[move.to].piece->type)) {
    SwapBonuses(move);
  } else {
    for (const Combine& match : verdict.matches) {
      // The bonus that a match makes appears on the swapped cell that belongs to it.
      Resolve(match, match.Contains(move.to) ? move.to : move.from);
    }
  }
  Cascade();
  return worth_ + WorthOfPieces() - before;
}

void Forecast::SwapBonuses(Move move) {
  Piece first = *grid_[move.to].piece;
  Piece second = *grid_[move.from].piece;
  // Afterwards `second` is a multicolour piece only if both are.
  if (second.type == ItemsTypes::MULTICOLOR) std::swap(first, second);
  const bool hasStripe = IsStriped(first.type) || IsStriped(second.type);
  const bool hasPackage = first.type == ItemsTypes::PACKAGE || second.type == ItemsTypes::PACKAGE;

  Coords cells{move.from, move.to};
  if (second.type == ItemsTypes::MULTICOLOR) {
    cells = grid_.GetLayout().Cells();
  } else if (first.type == ItemsTypes::MULTICOLOR) {
    for (const Coord at : OfColor(second.color)) grid_[at].piece->type = second.type;
  } else if (hasStripe && (hasPackage || (IsStriped(first.type) && IsStriped(second.type)))) {
    // The flag serves as a reach of 0 or 1: two stripes clear one row and one column, a stripe
    // with a package three of each. Cells where they cross are listed twice, which is harmless,
    // since the piece is gone and the cell already hit.
    cells = Within(move.to, {kFar, hasPackage});
    std::ranges::copy(Within(move.to, {hasPackage, kFar}), std::back_inserter(cells));
  } else if (first.type != second.type) {
    worth_ += kFlyers;
  }
  DestroyAll(cells, second.color);
}

void Forecast::Resolve(const Combine& match, Coord carrier) {
  DestroyAll(match.items, match.color);
  // The match goes first to make room. If its carrier cell is still not vacant, there is no bonus.
  if (match.nextType == ItemsTypes::NONE || !grid_[carrier].IsVacant()) return;
  const Piece bonus{match.nextType, match.color};
  grid_[carrier].piece = bonus;
  if (!IsWanted(Piece{.color = match.color}) && IsWanted(bonus)) worth_ += 2 * kGoalCell;
}

void Forecast::DestroyAll(const Coords& cells, int color) {
  // One cell with jelly among those destroyed spreads it to the others that a piece can leave.
  // Jelly goes in as the bottom layer, at the front, where `HasJelly` looks; the back is the top
  // layer.
  if (std::ranges::any_of(cells, [this](Coord at) { return HasJelly(at); })) {
    for (const Coord at : cells) {
      if (HasJelly(at) || !grid_[at].CanGoOut()) continue;
      layers_[at].insert(layers_[at].begin(), SquareTypes::JellyBlock);
      worth_ += kGoalCell;
    }
  }
  for (const Coord at : cells) Destroy(at, color);
}

void Forecast::Destroy(Coord at, int color) {
  const std::optional<Piece> piece = grid_[at].piece;
  // Without a piece that can leave, the blow falls on the layers of the cell instead.
  if (!piece || !grid_[at].CanGoOut()) return Hit(at);
  if (piece->type == ItemsTypes::INGREDIENT) return;
  // Must come before `Explode`, or two striped pieces in a row would set each other off without
  // end.
  grid_[at].piece.reset();
  // A wanted plain piece beside a goal cell earns 1 + 1.5 + 6 = 8.5.
  worth_ += 1 + nearness_[at];
  if (IsWanted(*piece)) worth_ += piece->type == ItemsTypes::NONE ? kGoalPiece : kGoalCell;
  if (piece->type != ItemsTypes::SPIRAL) Hit(at);
  Explode(at, *piece, color);
}

void Forecast::Explode(Coord at, Piece piece, int color) {
  using enum ItemsTypes;
  switch (piece.type) {
    case HORIZONTAL_STRIPED:
      return DestroyAll(Within(at, {kFar, 0}), piece.color);
    case VERTICAL_STRIPED:
      return DestroyAll(Within(at, {0, kFar}), piece.color);
    case PACKAGE:
      return DestroyAll(Within(at, {1, 1}), piece.color);
    case MULTICOLOR:
      // It takes the colour of whatever set it off, not one of its own.
      for (const Coord cell : OfColor(color)) Destroy(cell, color);
      return;
    case MARMALADE:
      worth_ += kFlyers;
      return;
    case TimeBomb:
      worth_ += bombWorth_;
      return;
    case SPIRAL:
      worth_ += kObstacle;
      return;
    case NONE:
    case INGREDIENT:
      return;
  }
}

void Forecast::Hit(Coord at) {
  // A cell thus loses at most one layer a round, however many blasts reach it. `Cascade` clears
  // the marks.
  if (std::exchange(wasHit_[at], true)) return;
  for (const Coord step : kCross) {
    const std::optional<Coord> next = grid_.GetLayout().Neighbor(at, step);
    // Only an open cell passes the hit on to its neighbours. This runs before the cell loses its
    // own layer, so a block that the hit opens does not pass it further.
    if (!next || !grid_[at].CanGoInto()) continue;
    if (!grid_[*next].CanGoInto()) Hit(*next);
    if (grid_[*next].piece == Piece{ItemsTypes::SPIRAL}) Destroy(*next, kAnyColor);
  }

  std::vector<SquareTypes>& layers = layers_[at];
  if (layers.empty()) return;
  const BlockRules rules = RulesOf(layers.back());
  if (rules.undestroyable || rules.isSquareToClear || layers.back() == SquareTypes::JellyBlock)
    return;
  // Any layer counts, since taking the top one off brings a wanted one beneath nearer. An obstacle
  // over such a layer earns 12 + 4 = 16.
  const bool servesGoal =
      std::ranges::any_of(layers, [this](SquareTypes layer) { return IsWanted(layer); });
  worth_ += (servesGoal ? kGoalCell : 0) + (rules.canMoveOut ? 0 : kObstacle);
  layers.pop_back();
  // The grid's type has to follow the top layer, as falling and matching go by it.
  grid_[at].type = layers.empty() ? SquareTypes::EmptySquare : layers.back();
}

void Forecast::Cascade() {
  for (int round = 0; round < kCascadesForeseen; ++round) {
    Settle(grid_);
    for (const Coord at : grid_.GetLayout().Cells()) {
      const bool isIngredient = grid_[at].piece && grid_[at].piece->type == ItemsTypes::INGREDIENT;
      // At the end of its way an ingredient leaves the board, which lifts its debt in
      // `WorthOfPieces`.
      if (isIngredient && !grid_.GetLayout()[at].nextSquare) grid_[at].piece.reset();
      wasHit_[at] = false;
    }
    const std::vector<Combine> matches = GetCombines(grid_);
    if (matches.empty()) return;
    // No swapped cell marks the place of a bonus here, so the first cell of the match stands in.
    for (const Combine& match : matches) Resolve(match, match.items.front());
  }
}

// A rectangle about the centre: a reach of {1, 1} gives up to nine cells, {kFar, 0} the row.
Forecast::Coords Forecast::Within(Coord centre, Coord reach) const {
  Coords cells = grid_.GetLayout().Cells();
  std::erase_if(cells, [&](Coord at) {
    return std::abs(at.col - centre.col) > reach.col || std::abs(at.row - centre.row) > reach.row;
  });
  return cells;
}

Forecast::Coords Forecast::OfColor(int color) const {
  Coords cells = grid_.GetLayout().Cells();
  std::erase_if(cells, [&](Coord at) {
    // Plain pieces only, and none at all for `kAnyColor`.
    return color == kAnyColor || grid_[at].piece != Piece{ItemsTypes::NONE, color};
  });
  return cells;
}

}  // namespace mirt::playtest
