/*
 * Each pair of neighbouring cells is judged once on a copy of the grid, and every match that its
 * swap makes becomes a hint. The sorted list then serves PredictCombine, which takes the first
 * hint that fits.
 */
#include "match3/rules/hints.h"

#include <algorithm>
#include <tuple>

namespace mirt::match3 {
namespace {

Hint HintOf(Move move, const Combine& match) {
  // The dragged piece must be the one that lands in the match, so a match found only at the start
  // cell turns the move round.
  if (!match.Contains(move.to)) std::swap(move.from, move.to);
  Hint hint{move, {move.from}, match.color, match.nextType};
  for (const Coord at : match.items) {
    if (at != move.to && at != move.from) hint.items.push_back(at);
  }
  return hint;
}

}  // namespace

std::vector<Hint> FindHints(const Grid& grid) {
  std::vector<Hint> hints;
  for (const Coord at : grid.GetLayout().Cells()) {
    // Left and up would only meet the same pairs again from their other cell.
    for (const Coord step : {kRight, kDown}) {
      const Move move{at, at + step};
      if (!CanSwitch(grid, move)) continue;
      const Verdict verdict = JudgeSwap(grid, move);
      for (const Combine& match : verdict.matches) hints.push_back(HintOf(move, match));
      if (verdict.isAllowed && verdict.matches.empty()) hints.push_back({move, {at, move.to}});
    }
  }
  std::ranges::stable_sort(hints, {}, [](const Hint& hint) {
    // False sorts before true, so hints without a colour come last.
    return std::tuple(hint.color == kAnyColor, hint.color, hint.move.to.col, hint.move.to.row);
  });
  return hints;
}

std::optional<Hint> PredictCombine(const Grid& grid, ItemsTypes kind) {
  for (const Hint& hint : FindHints(grid)) {
    const bool fits = hint.nextType == kind || (IsStriped(hint.nextType) && IsStriped(kind));
    if (fits && hint.color != kAnyColor) return hint;
  }
  return std::nullopt;
}

}  // namespace mirt::match3
