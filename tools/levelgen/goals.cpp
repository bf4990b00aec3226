// What each goal puts on a board, and what it then asks for.

#include <algorithm>
#include <numeric>

#include "levelgen/sketch.h"
#include "match3/rules/layout.h"

namespace mirt::levelgen {

using namespace match3;
using enum SquareTypes;

namespace {

constexpr Piece kFossil{ItemsTypes::SPIRAL};
constexpr Piece kKey{ItemsTypes::INGREDIENT, 0};
constexpr Piece kCrown{ItemsTypes::INGREDIENT, 1};
// The square stands twice, so that it is drawn half of the time.
constexpr Coord kTreasureSizes[] = {{2, 2}, {2, 2}, {1, 2}, {2, 1}};
constexpr int kTreasureAttempts = 40;

// The figure, thicker where a second one overlaps it.
void LayInRelief(Sketch& sketch, const Cells& figure, SquareTypes layer) {
  // Where the second figure overlaps, cells get the full thickness, and elsewhere one layer less
  // but at least one: 3 and 2, or 1 and 1. Cells that only the second figure covers stay as they
  // were.
  const int thickest = sketch.plan.Has(Twist::Boards) ? sketch.Scaled(1, 2) : sketch.Scaled(2, 3);
  const Cells accent = sketch.Figure(Carpets());
  for (const Coord at : figure) {
    sketch.Cover({at}, layer,
                 std::ranges::count(accent, at) > 0 ? thickest : std::max(thickest - 1, 1));
  }
}

bool CanBury(Sketch& sketch, const BigBlockPlace& place) {
  // IsOpen comes first, as LayTreasure may draw a corner in the last row, from where a height of 2
  // reaches past the board.
  return std::ranges::all_of(place.Cells(), [&](Coord at) {
    return sketch.IsOpen(at) && sketch[at].blocks.empty() && sketch.SpotOf(at).top > 1;
  });
}

void Bury(Sketch& sketch, const BigBlockPlace& place, int depth) {
  // Asked again for the second of a pair, whose cells the first may have filled.
  if (!CanBury(sketch, place)) return;
  for (const Coord at : place.Cells()) sketch[at].bigBlock = place;
  sketch.Cover(place.Cells(), BigBlock);
  sketch.Cover(place.Cells(), SugarSquare, depth);
}

void LayTreasure(Sketch& sketch) {
  int pairs = sketch.plan.Has(Twist::Boards) ? 1 : sketch.Scaled(2, 3);
  // The tries are limited, since a crowded board may have no room left; fewer pairs, or none, are
  // then laid.
  for (int attempt = 0; attempt < kTreasureAttempts && pairs > 0; ++attempt) {
    const Coord size = sketch.random.Pick(kTreasureSizes);
    // Keeps the block inside the left half and off the first column: with 9 columns and a width of
    // 2 the corner is in column 1 or 2, so column 4 in the middle stays free.
    const Coord corner{sketch.random.Int(1, sketch.Cols() / 2 - size.col),
                       sketch.random.Index(sketch.Rows())};
    const BigBlockPlace left{corner, size};
    // A corner is a block's left end, so the right block starts from the mirror image of the left
    // one's last column.
    const BigBlockPlace right{sketch.Mirror(corner + Coord{size.col - 1, 0}), size};
    if (!CanBury(sketch, left) || !CanBury(sketch, right)) continue;
    const int depth = sketch.Scaled(1, 3);
    Bury(sketch, left, depth);
    Bury(sketch, right, depth);
    --pairs;
  }
}

// On a single board they may also come from spawners, or drop in by themselves.
void LayIngredients(Sketch& sketch) {
  const bool isSingle = !sketch.plan.Has(Twist::Boards);
  // Spawners take the place of laid pieces here, so CollectIngredients finds none on the board and
  // asks for its least number.
  if (isSingle && sketch.random.Chance(0.35f)) {
    return sketch.AddSpawners(1, {{kKey, 0.5f}, {kCrown, 0.5f}});
  }
  Cells starts = sketch.Entrances();
  // A pair stands on either side of the middle.
  if (isSingle && starts.size() % 2 == 1) starts.erase(starts.begin());
  // This never grows the list, so no entrances means no pieces. On a single board five entrances
  // become four and then two, while a lone one leaves none.
  starts.resize(std::min<std::size_t>(starts.size(), isSingle ? 2 : 1));
  const Layout layout(sketch.field);
  bool isKey = sketch.random.Chance(0.5f);
  for (const Coord start : starts) {
    // Goes one step along the flow from the entrance, or into the entrance itself where nothing
    // follows.
    sketch.Put({layout[start].nextSquare.value_or(start)}, isKey ? kKey : kCrown);
    isKey = !isKey;
  }
}

int CountPlaced(const LevelData& level, Piece piece) {
  int count = 0;
  for (const FieldData& field : level.fields) {
    for (const Coord at : field.levelSquares.Coords()) {
      count += field.levelSquares[at].item && field.levelSquares[at].item->piece == piece;
    }
  }
  return count;
}

// Difficulty 0 gives the first number, 1 the second, and 0.5 turns 4 and 8 into 6.
int Between(int easiest, int hardest, const Plan& plan) {
  return RoundToInt(
      Lerp(static_cast<float>(easiest), static_cast<float>(hardest), plan.difficulty));
}

void Collect(LevelData& level, Piece piece, int count) {
  const bool isIngredient = piece.type == ItemsTypes::INGREDIENT;
  // A piece that was not laid makes no target, which matters on several boards, where
  // CollectIngredients sets no least number.
  if (count == 0) return;
  level.targets.push_back(
      {isIngredient ? TargetKind::Ingredients : TargetKind::CollectItems, count, piece});
}

void CollectColors(LevelData& level, const Plan& plan, Random& random) {
  // The fewer the colours, the longer the cascades.
  constexpr int kFivesByColors[kColorCount + 1] = {0, 0, 0, 0, 16, 9, 5};
  std::vector<int> colors(level.colorLimit);
  std::iota(colors.begin(), colors.end(), 0);
  random.Shuffle(colors);
  // Colours ask for two or three kinds when they come first, but for one beside targets already
  // added, so the order of the plan's goals matters.
  colors.resize(level.targets.empty() ? random.Int(2, 3) : 1);
  std::ranges::sort(colors);
  // With 5 colours the entry is 9, so whole-number division gives 6 to 13 fives, or 30 to 65
  // pieces by difficulty; with 4 colours it is 60 to 120. The zeros go unused, as ChooseColors
  // gives 4 to 6.
  const int fives = kFivesByColors[level.colorLimit];
  for (const int color : colors) {
    Collect(level, {.color = color}, 5 * Between(fives * 3 / 4, fives * 3 / 2, plan));
  }
}

// Gifts double the count of striped pieces and marmalade, but not of packages. At a difficulty of
// 0.5 that makes 12 striped pieces with Gifts and 6 without, and 3 packages either way.
void CollectBonuses(LevelData& level, const Plan& plan, Random& random) {
  const int plenty = plan.Has(Twist::Gifts) ? 2 : 1;
  Collect(level, {ItemsTypes::HORIZONTAL_STRIPED}, plenty * Between(4, 8, plan));
  if (random.Chance(0.5f)) {
    Collect(level, {ItemsTypes::PACKAGE}, Between(2, 4, plan));
  } else {
    Collect(level, {ItemsTypes::MARMALADE}, plenty * Between(4, 8, plan));
  }
}

void CollectIngredients(LevelData& level, const Plan& plan) {
  // Several boards ask only for what was laid. A single board asks for more if need be: with one
  // key laid, full difficulty still wants 2 keys and 2 crowns.
  const int least = plan.Has(Twist::Boards) ? 0 : Between(1, 2, plan);
  for (const Piece piece : {kKey, kCrown}) {
    Collect(level, piece, std::max(CountPlaced(level, piece), least));
  }
}

}  // namespace

void LayGoal(Sketch& sketch, Goal goal) {
  switch (goal) {
    case Goal::Ice:
      return LayInRelief(sketch, sketch.Figure(Carpets()), SugarSquare);
    case Goal::Crates:
      return LayInRelief(sketch, sketch.Figure(Heaps()), SolidBlock);
    case Goal::Treasure:
      return LayTreasure(sketch);
    case Goal::Jelly:
      return sketch.Cover(sketch.Figure(sketch.random.Chance(0.5f) ? Heaps() : Carpets()),
                          JellyBlock);
    case Goal::Ingredients:
      return LayIngredients(sketch);
    case Goal::Fossils:
      sketch.Put(sketch.Figure(Dots()), kFossil);
      return sketch.AddSpawners(2, {{kFossil, 0.25f}});
    case Goal::Colors:
    case Goal::Score:
    case Goal::Bonuses:
      return;
  }
}

// Needs the finished boards and limits of the level. The block goals are added without a count,
// and IsSound asks the level for their amount instead.
void AddTargets(LevelData& level, const Plan& plan, Goal goal, Random& random) {
  switch (goal) {
    case Goal::Colors:
      return CollectColors(level, plan, random);
    case Goal::Score: {
      // A timed level always shows the score and asks for a count of 1; other levels do so half of
      // the time, and else ask for 2.
      const bool showsScore = level.IsTimed() || random.Chance(0.5f);
      return level.targets.push_back({.kind = TargetKind::Stars,
                                      .count = showsScore ? 1 : 2,
                                      .ShowTheScore = showsScore,
                                      .NotFinishUntilMoveOut = true});
    }
    case Goal::Bonuses:
      return CollectBonuses(level, plan, random);
    case Goal::Fossils:
      return Collect(level, kFossil, 2 * Between(9, 16, plan));
    case Goal::Ice:
      return level.targets.push_back({TargetKind::SugarSquare});
    case Goal::Crates:
      return level.targets.push_back({TargetKind::SolidBlock});
    case Goal::Treasure:
      return level.targets.push_back({TargetKind::Marshmello});
    case Goal::Jelly:
      return level.targets.push_back({TargetKind::JellyBlock});
    case Goal::Ingredients:
      return CollectIngredients(level, plan);
  }
}

}  // namespace mirt::levelgen
