#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "match3/level/kinds.h"

namespace mirt::match3 {

class Square;

// The piece that enters at this cell next. The board chooses a colour that is left open.
Piece NextPiece(Square& enterPoint);

// A spawner, drawn where its pieces enter.
class Disperser : public Component {
 public:
  static Disperser& Build(Square& square);

  explicit Disperser(const Square& square) : square_(square) {}

  // None lets a plain piece through.
  std::optional<Piece> Drop();

 private:
  std::optional<Piece> DropIngredient();

  const Square& square_;
  std::optional<int> previous_;
  bool waitsThisTime_ = false;
};

}  // namespace mirt::match3
