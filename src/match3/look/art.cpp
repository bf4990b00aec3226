#include "match3/look/art.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace mirt::match3 {
namespace {

constexpr std::array<Color, kColorCount> kPieceTints = {
    Color::Rgb(0xff5a5f), Color::Rgb(0xff9f2e), Color::Rgb(0xffe04a),
    Color::Rgb(0x5fdc55), Color::Rgb(0x45b4ff), Color::Rgb(0xc074ff)};

struct LayerLook {
  std::string_view name;
  Color debris;
};

constexpr LayerLook LookOf(SquareTypes layer) {
  using enum SquareTypes;
  switch (layer) {
    case SugarSquare: return {"Sugar", Color::Rgb(0xf6dfa8)};
    case WireBlock: return {"Wire", Color::Rgb(0xd9b37a)};
    case SolidBlock: return {"Solid", Color::Rgb(0xa9b4c4)};
    case ThrivingBlock: return {"Thriving", Color::Rgb(0x7a5a9c)};
    case JellyBlock: return {"Jelly", Color::Rgb(0xff8fd0)};
    case BigBlock: return {"Big", Color::Rgb(0xffd83d)};
    case Marshmello: return {"Marshmello", Color::Rgb(0xffd83d)};
    case ChocoSpread: return {"ChocoSpread"};
    default: return {"Undestr"};
  }
}

Sprite Colored(Piece piece, std::string_view suffix) {
  return Sprite::Named(fmt::format("match3/Piece{}{}", std::max(piece.color, 0), suffix));
}

}  // namespace

Sprite SpriteOf(Piece piece) {
  using enum ItemsTypes;
  switch (piece.type) {
    case NONE: break;
    case MULTICOLOR: return "match3/ColorBomb"_sprite;
    case MARMALADE: return Colored(piece, "Marmalade");
    case PACKAGE: return Colored(piece, "Package");
    case VERTICAL_STRIPED: return Colored(piece, "StripedV");
    case HORIZONTAL_STRIPED: return Colored(piece, "StripedH");
    case INGREDIENT: return Sprite::Named(fmt::format("match3/Ingredient{}", piece.color));
    case SPIRAL: return "match3/Spiral"_sprite;
    case TimeBomb: return Colored(piece, "TimeBomb");
  }
  return Colored(piece, "");
}

Sprite SpriteOf(SquareTypes layer, int strength) {
  return Sprite::Named(fmt::format("match3/{}{}", LookOf(layer).name, strength));
}

Sprite SpriteOf(const TargetObject& goal) {
  switch (goal.kind) {
    case TargetKind::CollectItems:
    case TargetKind::Ingredients: break;
    case TargetKind::JellyBlock: return SpriteOf(SquareTypes::JellyBlock, 1);
    case TargetKind::SolidBlock: return SpriteOf(SquareTypes::SolidBlock, 1);
    case TargetKind::SugarSquare: return SpriteOf(SquareTypes::SugarSquare, 1);
    case TargetKind::Marshmello: return SpriteOf(SquareTypes::Marshmello, 1);
    case TargetKind::Stars: return "match3/Star"_sprite;
  }
  return SpriteOf(goal.piece);
}

Sorting SortingOf(SquareTypes layer) {
  if (layer == SquareTypes::JellyBlock) return kJellySorting;
  const BlockRules rules = RulesOf(layer);
  if (rules.isSquareToClear) return kBuriedSorting;
  if (rules.aboveItem) return kWireSorting;
  return rules.canMoveIn ? kBlockSorting : Above(kBlockSorting);
}

Color TintOf(int color) { return color == kAnyColor ? kWhite : kPieceTints[color]; }
Color TintOf(SquareTypes layer) { return LookOf(layer).debris; }

}  // namespace mirt::match3
