/*
 * Starts a match-three level from a data file and swaps pieces on its board by a drag. Both
 * commands work through `LevelManager::THIS`, which is null while there is no manager.
 */
#include "engine/assets/data_file.h"
#include "match3/board/field_board.h"
#include "match3/level/level_reader.h"
#include "match3/play/level_manager.h"
#include "playtest/bots/match3/fingers.h"
#include "playtest/session.h"

namespace mirt::playtest {
namespace {

using match3::LevelManager;

void Level(Session& session, Arguments& arguments, Answer&) {
  match3::LevelData level;
  try {
    // The file is read before any scene is opened, so a bad one fails with the game left where it
    // was.
    level = match3::ReadLevel(DataNode::Load(arguments.Word()));
  } catch (const DataError& error) {
    Fail("{}", error.what());
  }
  if (!LevelManager::THIS) session.Run("start match3-map");
  if (!LevelManager::THIS) Fail("the match-three scene cannot be opened from here");
  LevelManager::THIS->StartLevel(std::move(level));
}

match3::Coord ReadCell(Arguments& arguments) {
  const int col = RoundToInt(arguments.Number());
  return {col, RoundToInt(arguments.Number())};
}

void Swap(Session& session, Arguments& arguments, Answer&) {
  // Braces evaluate from left to right, so the first two numbers are the cell dragged from and the
  // next two the cell dragged to.
  const match3::Move move{ReadCell(arguments), ReadCell(arguments)};
  if (!LevelManager::THIS || !LevelManager::THIS->Field()) Fail("there is no board");
  for (const match3::Coord cell : {move.from, move.to}) {
    if (!LevelManager::THIS->Field()->layout.Exists(cell))
      Fail("the board has no cell {} {}", cell.col, cell.row);
  }
  Hand hand(session);
  DragPiece(hand, move);
}

const Registered<Command> kLevel("level", Level);
const Registered<Command> kSwap("swap", Swap);

}  // namespace
}  // namespace mirt::playtest
