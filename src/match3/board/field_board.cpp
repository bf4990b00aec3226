/*
 * Builds a board and supplies it with pieces. CreateField makes the squares, then the systems that
 * work on them, then the first pieces. Colours are worked out on a Grid, a copy of the board,
 * before the items get them: GenerateNewItems colours the open cells together, RegenItems
 * recolours the pieces in play, and GenItem settles a single piece that comes without a colour.
 */
#include "match3/board/field_board.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/scene/object_pool.h"
#include "match3/blocks/chocolate.h"
#include "match3/board/gravity.h"
#include "match3/board/refill.h"
#include "match3/look/board_view.h"
#include "match3/look/piece_view.h"
#include "match3/pieces/item_kinds.h"
#include "match3/play/level_manager.h"
#include "match3/rules/chance.h"

namespace mirt::match3 {
namespace {

constexpr int kMarmaladesAtStart = 2;

const LevelData& Level() { return LevelManager::THIS->levelData; }

}  // namespace

void FieldBoard::CreateField() {
  // Squares come first, because Chocolate looks through them for fountains when it is made. The
  // pool has to exist before GenerateNewItems, whose GenItem takes objects from it.
  CreateSquares();
  BuildBoardView(*this, Level().HasTarget(TargetKind::Ingredients));
  pool_ = Object().AddChild("Pieces").Add<ObjectPool>(PieceView::Build);
  gravity_ = Object().Add<Gravity>(*this);
  Object().Add<Chocolate>(*this);
  GenerateNewItems();
  if (Level().enableMarmalade) CreateMarmalade();
}

void FieldBoard::CreateSquares() {
  squaresArray_ = {layout.Cols(), layout.Rows()};
  for (const Coord at : layout.Cells()) {
    SceneObject& object = Object().AddChild(fmt::format("Square_{}_{}", at.col, at.row));
    object.SetLocalPosition(PositionOf(at));
    Square& square = object.Add<Square>(*this, at);
    // The record's order matters: each layer goes on top of the one before, jelly apart.
    for (const SquareTypes layer : square.Record().blocks) square.CreateSubblock(layer);
    if (!square.Record().spawners.empty()) square.Spawner = Disperser::Build(square);
    squaresArray_[at] = &square;
    squares_.push_back(&square);
  }
}

void FieldBoard::GenerateNewItems() {
  Grid grid = Snapshot();
  std::vector<Coord> loose;
  for (const Square* square : squares_) {
    // A cell closed to pieces gets none in the grid, so the last loop makes no item for it.
    if (!square->CanGoInto()) continue;
    const std::optional<ItemForEditor>& authored = square->Record().item;
    const Piece piece = authored ? authored->piece : Piece{};
    grid[square->at].piece = piece;
    // Pieces authored with a colour are left out of the recolouring.
    if (Combinable(piece.type) && piece.color == kAnyColor) loose.push_back(square->at);
  }
  // Should the authored pieces leave no move, the hint finder will have the board reshuffled.
  Recolor(grid, loose, Level().colorLimit, RulesRandom());
  for (Square* square : squares_) {
    if (const std::optional<Piece>& piece = grid[square->at].piece) GenItem(*square, *piece);
  }
}

void FieldBoard::CreateMarmalade() {
  for (Item* item : GetRandomItems(kMarmaladesAtStart)) item->ChangeType(ItemsTypes::MARMALADE);
}

bool FieldBoard::RegenItems() {
  Grid grid = Snapshot();
  // The grid is a copy, so a failure leaves the pieces as they were.
  if (!Reshuffle(grid, Level().colorLimit, RulesRandom())) return false;
  for (Item* item : GetItems()) {
    item->SetColor(grid[item->square->at].piece->color);
    item->View().Play("shuffle");
  }
  return true;
}

Item& FieldBoard::GenItem(Square& square, Piece piece) {
  if (Combinable(piece.type) && piece.color == kAnyColor) {
    piece.color = GenColor(Snapshot(), square.at, Level().colorLimit, RulesRandom());
  }
  if (piece.type == ItemsTypes::MULTICOLOR) piece.color = kAnyColor;

  SceneObject& object = pool_->Take();
  object.SetLocalPosition(PositionOf(square.at));
  Item& item = AddItem(object, piece.type);
  item.piece_ = piece;
  item.field_ = this;
  item.view_ = object.Get<PieceView>();
  item.view_->Reset(piece);
  square.SetItem(&item);
  // InitItem runs last, when the item has its piece, board, view and square.
  item.InitItem();
  return item;
}

}  // namespace mirt::match3
