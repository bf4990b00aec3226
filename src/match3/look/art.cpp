/*
 * Maps pieces, layers and goals to their sprites, drawing order, tints and breaking effects.
 * Layers take their picture and effect from one table, `LookOf`, and their numbering and order
 * from `RulesOf`, so a change to the rules of a kind also changes which picture is asked for and
 * where it is drawn. Goals borrow the sprite of the thing they ask for.
 */
#include "match3/look/art.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace mirt::match3 {
namespace {

// Indexed by piece colour, so the order must follow the colour numbers of the level files.
constexpr std::array<Color, kColorCount> kPieceTints = {Color::Rgb(0xf5364a), Color::Rgb(0xff9120),
                                                        Color::Rgb(0xffdf2e), Color::Rgb(0x55cf38),
                                                        Color::Rgb(0x2fa8fb), Color::Rgb(0xb653f2)};

struct LayerLook {
  std::string_view picture;  // With several strengths, each has its number after this.
  EffectName breaking;
};

// Kinds that name no effect leave `breaking` at its default. The last case takes in every kind
// without a picture of its own.
constexpr LayerLook LookOf(SquareTypes layer) {
  using enum SquareTypes;
  switch (layer) {
    case SugarSquare:
      return {"match3/Sugar", "match3/BreakSugar"_effect};
    case WireBlock:
      return {"match3/Wire", "match3/BreakWire"_effect};
    case SolidBlock:
      return {"match3/Solid", "match3/BreakSolid"_effect};
    case ThrivingBlock:
      return {"match3/Thriving", "match3/BreakThriving"_effect};
    case BigBlock:
      return {"match3/BigBlock", "match3/BreakBigBlock"_effect};
    case Marshmello:
      return {"match3/Marshmello", "match3/BreakMarshmello"_effect};
    case JellyBlock:
      return {"match3/Jelly"};
    case ChocoSpread:
      return {"match3/ChocoSpread"};
    default:
      return {"match3/Undestroyable"};
  }
}

Sprite Colored(Piece piece, std::string_view suffix) {
  // `kAnyColor` is raised to 0, so "?p" is drawn as "match3/Piece0Package" and no name with "-1"
  // is ever asked for.
  return Sprite::Named(fmt::format("match3/Piece{}{}", std::max(piece.color, 0), suffix));
}

}  // namespace

Sprite SpriteOf(Piece piece) {
  using enum ItemsTypes;
  switch (piece.type) {
    case NONE:
      break;
    case MULTICOLOR:
      return "match3/ColorBomb"_sprite;
    case MARMALADE:
      return Colored(piece, "Marmalade");
    case PACKAGE:
      return Colored(piece, "Package");
    case VERTICAL_STRIPED:
      return Colored(piece, "StripedV");
    case HORIZONTAL_STRIPED:
      return Colored(piece, "StripedH");
    case INGREDIENT:
      return Sprite::Named(fmt::format("match3/Ingredient{}", piece.color));
    case SPIRAL:
      return "match3/Spiral"_sprite;
    case TimeBomb:
      return Colored(piece, "TimeBomb");
  }
  return Colored(piece, "");
}

Sprite SpriteOf(SquareTypes layer, int strength) {
  const std::string_view picture = LookOf(layer).picture;
  // A kind with a single strength has no number in its name, and `strength` is ignored. Sugar has
  // three, so its second is "match3/Sugar2"; raising a kind's `strengths` above 1 calls for
  // numbered pictures.
  if (RulesOf(layer).strengths == 1) return {picture};
  return Sprite::Named(fmt::format("{}{}", picture, strength));
}

Sprite SpriteOf(const TargetObject& goal) {
  switch (goal.kind) {
    case TargetKind::CollectItems:
    case TargetKind::Ingredients:
      break;
    case TargetKind::JellyBlock:
      return SpriteOf(SquareTypes::JellyBlock, 1);
    case TargetKind::SolidBlock:
      return SpriteOf(SquareTypes::SolidBlock, 1);
    case TargetKind::SugarSquare:
      return SpriteOf(SquareTypes::SugarSquare, 1);
    case TargetKind::Marshmello:
      // The goal is named after one block but shows another: what it counts is the buried
      // `BigBlock`.
      return SpriteOf(SquareTypes::BigBlock, 1);
    case TargetKind::Stars:
      return "icons/Star"_sprite;
  }
  return SpriteOf(goal.piece);
}

// The order of the tests matters. Jelly, buried blocks and wire all let pieces move in, so without
// the early returns they would end up at `kBlockSorting`. After them, sugar stays at that level,
// while solid blocks, which bar pieces, go above it.
Sorting SortingOf(SquareTypes layer) {
  if (layer == SquareTypes::JellyBlock) return kJellySorting;
  const BlockRules rules = RulesOf(layer);
  if (rules.isSquareToClear) return kBuriedSorting;
  if (rules.aboveItem) return kWireSorting;
  return rules.canMoveIn ? kBlockSorting : Above(kBlockSorting);
}

// Any colour other than `kAnyColor` must be from 0 to 5, as it indexes the table directly.
Color TintOf(int color) { return color == kAnyColor ? kWhite : kPieceTints[color]; }

EffectName BreakEffectOf(SquareTypes layer) { return LookOf(layer).breaking; }

}  // namespace mirt::match3
