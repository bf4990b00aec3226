#pragma once

// The kinds of pieces and blocks, and what each allows.
namespace mirt::match3 {

inline constexpr int kColorCount = 6;
inline constexpr int kIngredientCount = 2;
inline constexpr int kAnyColor = -1;

enum class ItemsTypes {
  NONE,  // A plain piece.
  MULTICOLOR,
  MARMALADE,
  PACKAGE,
  VERTICAL_STRIPED,
  HORIZONTAL_STRIPED,
  INGREDIENT,
  SPIRAL,
  TimeBomb,
};

constexpr bool IsStriped(ItemsTypes type) {
  return type == ItemsTypes::VERTICAL_STRIPED || type == ItemsTypes::HORIZONTAL_STRIPED;
}
constexpr bool IsBonus(ItemsTypes type) {
  return type >= ItemsTypes::MULTICOLOR && type <= ItemsTypes::HORIZONTAL_STRIPED;
}
// Whether it has a colour, and so takes part in matches.
constexpr bool Combinable(ItemsTypes type) {
  return type != ItemsTypes::MULTICOLOR && type != ItemsTypes::INGREDIENT &&
         type != ItemsTypes::SPIRAL;
}
constexpr bool CombinableWithBonus(ItemsTypes type) {
  return type == ItemsTypes::NONE || IsBonus(type);
}

struct Piece {
  ItemsTypes type = ItemsTypes::NONE;
  int color = kAnyColor;  // For an ingredient, which one it is.

  bool operator==(const Piece&) const = default;
};

enum class SquareTypes {
  NONE,  // A gap in the board.
  EmptySquare,
  SugarSquare,
  WireBlock,
  SolidBlock,
  ThrivingBlock,  // Chocolate.
  JellyBlock,
  SpiralBlock,  // Never a layer: a spiral is a piece.
  UndestrBlock,
  BigBlock,
  Marshmello,
  ChocoSpread,  // A chocolate fountain.
};

// What a cell is like while a layer of this kind is its top one.
struct BlockRules {
  bool canMoveIn = true;
  bool canMoveOut = true;
  bool undestroyable = false;
  bool isSquareToClear = false;  // Buried: hits leave it alone, and it is collected once bare.
  bool aboveItem = false;
  int strengths = 1;  // The most layers of this kind on one cell.
  int score = 0;
};

constexpr BlockRules RulesOf(SquareTypes type) {
  using enum SquareTypes;
  switch (type) {
    case EmptySquare:
    case JellyBlock:
    case SpiralBlock:
      return {};
    case SugarSquare:
      return {.strengths = 3, .score = 20};
    case WireBlock:
      return {.canMoveOut = false, .aboveItem = true, .strengths = 2, .score = 20};
    case SolidBlock:
      return {.canMoveIn = false, .canMoveOut = false, .strengths = 3, .score = 20};
    case ThrivingBlock:
      return {.canMoveIn = false, .canMoveOut = false, .score = 20};
    case Marshmello:
      return {.canMoveIn = false, .canMoveOut = false, .strengths = 2, .score = 10};
    case BigBlock:
      return {.isSquareToClear = true, .score = 200};
    case NONE:
    case UndestrBlock:
    case ChocoSpread:
      break;
  }
  return {.canMoveIn = false, .canMoveOut = false, .undestroyable = true};
}

}  // namespace mirt::match3
