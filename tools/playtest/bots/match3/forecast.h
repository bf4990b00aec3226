#pragma once

#include <vector>

#include "match3/rules/swap.h"

namespace mirt::match3 {
class LevelManager;
}

namespace mirt::playtest {

// What a good player expects of a move. It plays the move out on a copy of the board, knowing
// nothing of the pieces that will drop in, and adds up what that does for the goals.
class Forecast {
 public:
  explicit Forecast(const match3::LevelManager& manager);

  // Uses this forecast up.
  float WorthOf(match3::Move move);

 private:
  using Coord = match3::Coord;
  using Coords = std::vector<Coord>;

  bool IsWanted(const auto& thing) const;
  bool HasJelly(Coord at) const;
  bool NeedsWork(Coord at) const;
  void MeasureNearness();
  float WorthOfPieces() const;

  void SwapBonuses(match3::Move move);
  void Resolve(const match3::Combine& match, Coord carrier);
  void DestroyAll(const Coords& cells, int color);
  void Destroy(Coord at, int color);
  void Explode(Coord at, match3::Piece piece, int color);
  void Hit(Coord at);
  void Cascade();
  Coords Within(Coord centre, Coord reach) const;
  Coords OfColor(int color) const;

  const match3::LevelManager& manager_;
  match3::Grid grid_;
  match3::Table<std::vector<match3::SquareTypes>> layers_;
  match3::Table<float> nearness_;  // To the cells that the goals still need.
  match3::Table<bool> wasHit_;
  float bombWorth_ = 0;
  float worth_ = 0;
};

}  // namespace mirt::playtest
