/*
 * Checks the levels that ship with the game, first as data and then in play. The quick tests read
 * each level file, gather the features in use as short strings, and compare the files with the
 * generator's text. The long ones let a bot play whole levels with given seeds, while a hook looks
 * over the board after each turn. A change to the rules, the bot or the generator can therefore
 * fail here without any level file having been touched.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "levelgen/plan.h"
#include "levelgen/tuning.h"
#include "match3/board/field_board.h"
#include "match3/level/level_reader.h"
#include "match3/level/words.h"
#include "match3/play/level_manager.h"
#include "support/play_test.h"

namespace mirt::match3 {
namespace {

using levelgen::kHandMadeLevels;
using levelgen::kLastLevel;
using Features = std::set<std::string>;

// Each feature becomes a short string in a set, so repeats cost nothing. The spelling has to agree
// letter for letter with the list in TogetherUseEverything.
void NoteCell(const SquareBlocks& cell, Features& used) {
  for (const SquareTypes layer : cell.blocks) used.insert("block " + SpellLayers({layer}));
  for (const SingleSpawn& spawn : cell.spawners) used.insert("spawner " + SpellPiece(spawn.piece));
  used.insert(fmt::format("flow {},{}", cell.direction.col, cell.direction.row));
  for (const Coord wall : cell.walls) used.insert(wall.row == 0 ? "wall |" : "wall _");
  if (cell.teleportCoordinatesLinked) used.insert("teleport");
  if (cell.bigBlock)
    used.insert(fmt::format("buried {}x{}", cell.bigBlock->size.col, cell.bigBlock->size.row));
}

void NoteLevel(const LevelData& level, Features& used) {
  // Indexed by the number of the goal's kind, so the order must follow that enum. A score goal is
  // told by its own flag and bypasses the table.
  constexpr std::string_view kGoals[] = {"pieces", "ingredients", "jelly", "solid",
                                         "stars",  "sugar",       "buried"};
  used.insert(level.IsTimed() ? "seconds" : "moves");
  used.insert(fmt::format("boards {}", level.fields.size()));
  used.insert(fmt::format("colors {}", level.colorLimit));
  used.insert(fmt::format("lesson {}", static_cast<int>(level.selectedTutorial)));
  for (const TargetObject& goal : level.targets) {
    used.insert(
        fmt::format("goal {}", goal.ShowTheScore ? "score" : kGoals[static_cast<int>(goal.kind)]));
  }
  for (const FieldData& field : level.fields) {
    for (const Coord at : field.levelSquares.Coords()) NoteCell(field.levelSquares[at], used);
  }
}

TEST(Match3Levels, TogetherUseEverything) {
  Features used;
  for (int level = 1; level <= kLastLevel; ++level) {
    NoteLevel(ReadLevel(DataNode::Load(levelgen::LevelPath(level))), used);
  }
  constexpr std::string_view kEverything =
      "moves; seconds; boards 1; boards 2; boards 3; colors 4; colors 5; colors 6; "
      "lesson 1; lesson 2; lesson 3; lesson 5; goal pieces; goal ingredients; goal jelly; "
      "goal solid; goal stars; goal score; goal sugar; goal buried; block s; block w; block b; "
      "block c; block j; block u; block B; block m; block F; buried 2x2; buried 1x2; buried 2x1; "
      "spawner @; spawner ?t; spawner i0; spawner i1; spawner ?h; spawner ?v; spawner ?m; "
      "spawner *; flow 0,1; flow 0,-1; flow 1,0; flow -1,0; wall |; wall _; teleport";
  // Checks one way only: a feature that levels use but the list lacks passes unnoticed, so a new
  // feature has to be added to the list by hand.
  for (const std::string_view feature : Split(kEverything, "; ")) {
    EXPECT_TRUE(used.contains(std::string(feature))) << feature;
  }
}

TEST(Match3Levels, AreWhatTheGeneratorWrites) {
  const auto tunings = levelgen::LoadTunings();
  ASSERT_EQ(std::ssize(tunings), kLastLevel);
  for (const auto& [level, tuning] : tunings) {
    std::ostringstream file;
    // A file that cannot be opened gives an empty text, which then fails the comparison below.
    file << std::ifstream(levelgen::LevelPath(level)).rdbuf();
    ASSERT_EQ(file.str(), levelgen::LevelText(level, tuning)) << "run levelgen for level " << level;
  }
}

// A cell may only stay empty behind a block that the player has yet to remove.
void ExpectNoHole() {
  const FieldBoard& board = *LevelManager::THIS->Field();
  // One removable block that lets nothing out excuses every empty cell on the board, not just
  // those behind it. The strict check therefore applies once the last such block is gone.
  const bool isBarred = std::ranges::any_of(board.GetSquares(), [](const Square* square) {
    return !square->CanGoOut() && !square->IsUndestroyable();
  });
  for (const Square* square : board.GetSquares()) {
    const std::string place = fmt::format("at {} {} after move {}", square->at.col, square->at.row,
                                          LevelManager::THIS->moveID);
    if (const Item* item = square->GetItem()) {
      // The item must also have arrived: one still on its way at the end of a turn fails here.
      EXPECT_LT(Distance(item->Object().Position(), square->Position()), 0.01f) << place;
    } else {
      EXPECT_TRUE(isBarred || !square->CanGoInto()) << "a hole " << place;
    }
  }
}

class LongMatch3Test : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  // On a fresh profile. The bot itself fails on a stall.
  bool BotWins(int seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // The order matters: the running game is closed before its data is deleted, and the seed is
    // set before Play starts the next game.
    CloseGame();
    std::filesystem::remove_all(options.game.platform.dataDir);
    options.game.engine.seed = seed;
    // The rush command takes no level number, so the check below makes sure that it led to the
    // wanted level.
    Play(levelgen::IsRushLevel(GetParam()) ? "start match3-rush"
                                           : fmt::format("start match3 {}", GetParam()));
    EXPECT_EQ(LevelManager::THIS->currentLevel, GetParam());
    // Connected after the start, since the hook belongs to the level manager of the running game,
    // and before the bot makes its first move.
    LevelManager::OnTurnEnd.Connect(*LevelManager::THIS, ExpectNoHole);
    Play("bot");
    return LevelManager::THIS->GetGameStatus() == GameState::Win;
  }
};

// A suite of its own, so that its ten games per level run for the hand-made levels only and not
// for the whole campaign.
class LongMatch3OpeningTest : public LongMatch3Test {};

TEST_P(LongMatch3Test, TheBotWinsOnTheRecordedSeed) {
  EXPECT_TRUE(BotWins(levelgen::LoadTunings().at(GetParam()).seed))
      << "after a change to the rules or the bot, run \"leveltune seeds\"";
}

TEST_P(LongMatch3OpeningTest, TheBotWinsMostTries) {
  int wins = 0;
  // Ten fixed seeds, of which two may lose, so that one unlucky board does not fail the level.
  for (int seed = 101; seed <= 110; ++seed) wins += BotWins(seed);
  EXPECT_GE(wins, 8);
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Level, LongMatch3Test, testing::Range(1, kLastLevel + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Level, LongMatch3OpeningTest, testing::Range(1, kHandMadeLevels + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mirt::match3
