#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "match3/goals/target_counter.h"

namespace mirt::match3 {

class Item;
class Square;
struct LevelData;

// The goals of the level in play, and what counts towards them.
class Goals {
 public:
  // Needs no boards, so the menu before a level can show the counters too.
  void InitTargetObjects(const LevelData& level);

  bool IsTotalTargetReached() const;
  bool IsTargetReachedSublevel(const FieldBoard& board) const;
  bool WaitForMoveOut() const;
  bool IsCollecting() const;

  // Each sends a copy flying to the goals that want it, and tells whether there was one.
  bool CheckItem(const Item& item);
  bool CheckLayer(SquareTypes layer, Sprite picture, Vec2 position);
  // Jelly on any of the cells spreads to all of them.
  void CheckSquares(std::span<Square* const> squares);
  void OnJellySpread();
  void OnScoreChanged(int score, int stars);

  std::vector<TargetCounter> TargetCounters;

 private:
  bool Collect(std::size_t index, Sprite picture, Vec2 position);
  void Arrive(std::size_t index);
};

}  // namespace mirt::match3
