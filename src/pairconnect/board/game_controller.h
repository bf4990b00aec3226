#pragma once

#include <vector>

#include "engine/scene/object_pool.h"
#include "pairconnect/board/cell_item.h"
#include "pairconnect/rules/missions.h"
#include "pairconnect/rules/path.h"
#include "pairconnect/scene_singleton.h"

namespace mirt::pairconnect {

class GameMgr;

// The board: it deals the tiles, judges the taps, and removes and slides what was paired.
class GameController : public SceneSingleton<GameController> {
 public:
  void InitMap(const Level& level);
  // Empties the board, and drops the removals and slides that are still to come.
  void Reset();

  void OnPressItem(CellItem& item);
  // Makes the first pair that can be joined pulse. False when there is none.
  bool ShowHint();
  // Spends a shuffle and mixes the pictures until a pair can be joined.
  void OnSwap();

  const Grid& GetGrid() const { return cellDatas_; }
  // Null for an empty cell.
  CellItem* ItemAt(Cell cell) const;
  const CellItem* FirstSelected() const { return firstSelected_; }
  // No pair is still on its way out.
  bool IsSettled() const { return pairsUnderWay_ == 0; }

  Handle<GameMgr> gameMgr;
  Handle<SceneObject> rectGrid;     // What the tiles are sized for.
  Handle<ObjectPool> gridParent;    // The tiles.
  Handle<SceneObject> effectLayer;  // Over the tiles, with the same origin.

 private:
  void CreateItem(Cell cell);
  Vec2 GetPos(Cell cell) const;
  void SortList();
  void OnPair(const Path& path, CellItem& first, CellItem& second);
  Routine RemovePair(Handle<CellItem> first, Handle<CellItem> second);
  void CloseGap(CellItem& removed);
  void UpdateCellData();
  void ShakeShake();

  Grid cellDatas_;
  Vec2 cellSize_;
  MoveMode moveMode_ = MoveMode::Idle;
  std::vector<Handle<CellItem>> cellItems_;
  // Paired tiles, whose cells are free for paths but have not been closed yet.
  std::vector<Handle<CellItem>> leaving_;
  Handle<CellItem> firstSelected_;
  int pairsUnderWay_ = 0;
  RoutineHandle pulse_;
};

// The area of the board, filling its parent.
SceneObject& BuildBoard(SceneObject& parent, GameController& board);

}  // namespace mirt::pairconnect
