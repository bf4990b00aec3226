/*
 * Runs the board on two records that must agree: cellDatas_, the grid of pictures that paths are
 * judged by, and cellItems_, the tiles on the screen. A tap that completes a pair empties both
 * cells at once and starts RemovePair, which later slides the remaining tiles and rebuilds the
 * grid from them. Several removals may overlap; pairsUnderWay_ counts them, and the last to finish
 * reshuffles if no pair can be joined.
 */
#include "pairconnect/board/game_controller.h"

#include <algorithm>

#include "core/audio/sound.h"
#include "core/fx/attention.h"
#include "engine/render/screen.h"
#include "pairconnect/board/pair_effects.h"
#include "pairconnect/event_dispatcher.h"
#include "pairconnect/game_mgr.h"
#include "pairconnect/rules/dealing.h"
#include "pairconnect/rules/layout.h"
#include "pairconnect/rules/scoring.h"

namespace mirt::pairconnect {
namespace {

constexpr float kPairSeconds = 0.7f;
constexpr float kShakePixels = 0.07f * kPixelsPerUnit;
constexpr float kSlideWait = 0.05f;
constexpr float kRefreshWait = 0.5f;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.15f;

}  // namespace

void GameController::InitMap(const Level& level) {
  Reset();
  moveMode_ = level.moveMode;
  cellDatas_ = Deal(level.width, level.height, kPictureCount, RulesRandom());
  // Needs the dealt grid, and comes before CreateItem, which sizes and places each tile by it.
  cellSize_ = CellSize(cellDatas_, rectGrid->GetRect().Size());
  for (const Cell cell : cellDatas_.Tiles()) CreateItem(cell);
  SortList();
  if (!CheckAnswer(cellDatas_)) OnSwap();
}

void GameController::Reset() {
  StopRoutines();
  // A stopped RemovePair never reaches its own decrement, so the count is cleared by hand.
  pairsUnderWay_ = 0;
  firstSelected_ = nullptr;
  cellItems_.clear();
  leaving_.clear();
  cellDatas_.Clear();
  gridParent->ReturnAll();
  effectLayer->DestroyChildren();
  // The pulse of ShakeShake may have been stopped half-way.
  rectGrid->SetScale(1);
}

void GameController::CreateItem(Cell cell) {
  CellItem& item = *gridParent->Take().Get<CellItem>();
  item.Init(cell, cellDatas_[cell], cellSize_, GetPos(cell));
  cellItems_.emplace_back(item);
}

Vec2 GameController::GetPos(Cell cell) const { return CellPosition(cellDatas_, cellSize_, cell); }

CellItem* GameController::ItemAt(Cell cell) const {
  // Searches only the tiles still in play, so a paired tile is not found even while it is on the
  // screen.
  const auto found = std::ranges::find(cellItems_, cell, [](CellItem* item) { return item->cell; });
  return found != cellItems_.end() ? found->Get() : nullptr;
}

// Each tile covers the thickness of those above it and to its left.
void GameController::SortList() {
  // Looks up a tile for each filled cell without a null check, so grid and tiles must agree before
  // this is called.
  for (const Cell cell : cellDatas_.Tiles()) ItemAt(cell)->Object().MoveToFront();
}

void GameController::OnPressItem(CellItem& item) {
  // The second test turns away a paired tile, which can still be tapped while it trembles.
  if (!gameMgr->IsPlay() || ItemAt(item.cell) != &item) return;
  // Cleared up front, so that only a first tap leaves a tile selected: a match, a miss and a
  // second tap on the same tile all start afresh.
  CellItem* first = std::exchange(firstSelected_, nullptr);
  item.SetSelected(first != &item);
  if (!first) {
    firstSelected_ = item;
    PlayClick();
  } else if (first == &item) {
    PlayClick();
  } else if (const auto path = CheckPath(cellDatas_, first->cell, item.cell)) {
    OnPair(*path, *first, item);
  } else {
    PlaySound(acSound_Match3_Wrong);
    first->SetSelected(false);
    item.SetSelected(false);
  }
}

void GameController::OnPair(const Path& path, CellItem& first, CellItem& second) {
  PlaySound(acSound_Reward_Short);
  for (CellItem* item : {&first, &second}) {
    std::erase(cellItems_, item);
    // Still tracked after leaving play, because another pair may close its gap first and shift
    // this tile's cell.
    leaving_.emplace_back(item);
    cellDatas_[item->cell] = Grid::kEmpty;
    item->StartRoutine(item->Shake(kPairSeconds, kShakePixels));
  }
  StartRoutine(RemovePair(first, second));

  std::vector<Vec2> points;
  for (const Cell cell : path) points.push_back(GetPos(cell));
  ShowBolts(*effectLayer, points, kPairSeconds);

  // Posted before the win is declared, so that the last pair's points are in the total from which
  // the final score is worked out.
  EventDispatcher::PostEvent(EventID::UpdateScore, kPointsPerPair);
  if (cellItems_.empty()) gameMgr->LeveFinish();
}

Routine GameController::RemovePair(Handle<CellItem> first, Handle<CellItem> second) {
  ++pairsUnderWay_;
  co_await PlaySeconds(kPairSeconds);
  for (CellItem* item : {first, second}) {
    ShowSparkle(*effectLayer, item->Object().LocalPosition());
    gridParent->Return(item->Object());
  }

  co_await Seconds(kSlideWait);
  ShakeShake();
  // The second tile is still in leaving_ here, so closing the first gap moves its cell too, and
  // the second gap is closed where it now lies.
  CloseGap(*first);
  CloseGap(*second);
  UpdateCellData();
  // After UpdateCellData, since the order is taken from the rebuilt grid.
  SortList();

  co_await Seconds(kRefreshWait);
  // A reshuffle may lose the level, which must not happen behind the pause or an advertisement.
  co_await Until([this] { return gameMgr->IsPlay(); });
  // The slide of a later pair may still open a way, so only the last one judges.
  if (--pairsUnderWay_ == 0 && !CheckAnswer(cellDatas_)) OnSwap();
}

// Taken off the list first, so that the tile is not slid into its own gap.
void GameController::CloseGap(CellItem& removed) {
  std::erase(leaving_, &removed);
  for (const auto* items : {&cellItems_, &leaving_}) {
    for (CellItem* item : *items) {
      // An unchanged cell means the gap does not affect this tile; one already gliding is then
      // left alone.
      const Cell to = Slid(moveMode_, cellDatas_.Width(), removed.cell, item->cell);
      if (to != item->cell) item->MoveItem(to, GetPos(to));
    }
  }
}

// At once with the slide, so that no tap is judged by where the tiles used to be.
void GameController::UpdateCellData() {
  cellDatas_.Clear();
  // Tiles in leaving_ are left out, so their cells stay empty for paths.
  for (const CellItem* item : cellItems_) cellDatas_[item->cell] = item->cellType;
}

void GameController::ShakeShake() {
  // Pairs in quick succession would otherwise run two pulses on one scale, or start from a
  // half-grown board.
  pulse_.Stop();
  rectGrid->SetScale(1);
  pulse_ = StartRoutine(UtilsMirt::ZoomInOut(rectGrid, kPulseScale, kPulseSeconds));
}

bool GameController::ShowHint() {
  const std::vector<Path> pairs = FindPairs(cellDatas_);
  if (pairs.empty()) return false;
  // A path starts at one tile of the pair and ends at the other.
  ItemAt(pairs.front().front())->Hint();
  ItemAt(pairs.front().back())->Hint();
  return true;
}

void GameController::OnSwap() {
  gameMgr->UpdateSwap();
  // UpdateSprite ends the selected look of each tile, so the remembered choice has to go with it.
  firstSelected_ = nullptr;
  Reshuffle(cellDatas_, RulesRandom());
  for (CellItem* item : cellItems_) item->UpdateSprite(cellDatas_[item->cell]);
}

}  // namespace mirt::pairconnect
