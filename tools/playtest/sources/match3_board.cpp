/*
 * Describes the match-3 board as JSON for scripts: the state of play, the goals, and the squares
 * as rows of text. GetBoard reads the level manager and, once there is a field, DescribeBoard adds
 * the layout and the pixels to press. The source is registered under its scene's name, by which
 * the board is looked up while that scene is current.
 */
#include <array>

#include "core/state/cs_scenes.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/level/words.h"
#include "match3/play/level_manager.h"
#include "playtest/sight.h"
#include "playtest/source.h"

namespace mirt::playtest {
namespace {

using namespace match3;

// In the order of `GameState`.
constexpr std::array<std::string_view, 15> kStateNames = {
    "Map",     "PrepareGame",  "RegenLevel",     "Tutorial",       "Pause",
    "Playing", "PreFailed",    "GameOver",       "ChangeSubLevel", "PreWinAnimations",
    "Win",     "WaitForPopup", "WaitAfterClose", "BlockedGame",    "BombFailed"};

// A text a row, spelt as in a level's file.
std::vector<std::string> SpellRows(const FieldBoard& board, std::string (*spell)(const Square&)) {
  // Each row starts empty and grows square by square, so the squares of a row must come from left
  // to right. A place without a square is spelt "-", which keeps the columns aligned.
  std::vector<std::string> rows(board.layout.Rows());
  for (const Coord at : board.fieldData.levelSquares.Coords()) {
    const Square* square = board.GetSquare(at);
    rows[at.row] += (at.col > 0 ? " " : "") + (square ? spell(*square) : "-");
  }
  return rows;
}

// The flip turns the engine's pixels, counted from the bottom, into those that scripts count from
// the top.
std::vector<int> PixelOf(const FieldBoard& board, Coord at) {
  const Vec2 pixel = FlipY(WorldToScreen().Point(board.Object().Position() + board.PositionOf(at)));
  return {RoundToInt(pixel.x), RoundToInt(pixel.y)};
}

// The first cell and the cell size let a script work out the pixel of another cell. The size is
// the distance in x between two neighbours: pixels 240 and 300 give 60.
void DescribeBoard(const FieldBoard& board, Answer& answer) {
  answer.Add("cells", SpellRows(board, [](const Square& at) { return SpellLayers(at.Layers()); }))
      .Add("pieces", SpellRows(board,
                               [](const Square& at) {
                                 // A square that is there but holds no item is ".", unlike the "-"
                                 // of a missing square.
                                 return at.GetItem() ? SpellPiece(at.GetItem()->GetPiece()) : ".";
                               }))
      .Add("firstCell", PixelOf(board, {0, 0}))
      .Add("cellSize", PixelOf(board, kRight)[0] - PixelOf(board, {0, 0})[0]);
}

json::Node GetBoard() {
  const LevelManager& manager = *LevelManager::THIS;
  std::vector<int> goals;
  for (const TargetCounter& counter : manager.goals.TargetCounters) goals.push_back(counter.count);

  Answer answer;
  answer.Add("state", kStateNames[static_cast<int>(manager.GetGameStatus())])
      .Add("ready", manager.IsPlaying() && !manager.DragBlocked())
      .Add("level", manager.currentLevel)
      .Add("subLevel", manager.CurrentSubLevel())
      .Add("limit", manager.levelData.limit)
      .Add("moves", manager.moveID)
      .Add("score", manager.Score)
      .Add("stars", manager.stars)
      .Add("goals", goals)
      .Add("boost", NameOf(manager.ActivatedBoost()));
  // Without a field the answer has no "cells", "pieces", "firstCell" or "cellSize".
  if (manager.Field()) DescribeBoard(*manager.Field(), answer);
  return answer.Node();
}

const Registered<BoardSource> kSource(CS::SCENE_NAME__MINI_GAME__MATCH_3, {GetBoard});

}  // namespace
}  // namespace mirt::playtest
