/*
 * Plays the pair-matching game partly by script lines and partly by direct calls on its
 * controllers. Scripts start levels, let the bot clear them, wait and check values, while direct
 * calls press tiles, replay or move on at moments a script would hardly hit. The main concern is
 * that quick or repeated actions leave the board whole and pay a win once. The event dispatcher
 * and the walk through the full list of levels are covered too.
 */
#include <fmt/core.h>

#include "core/state/gb.h"
#include "engine/base/random.h"
#include "pairconnect/board/game_controller.h"
#include "pairconnect/game_mgr.h"
#include "pairconnect/mission_manager.h"
#include "platform/platform.h"
#include "support/play_test.h"

namespace mirt::pairconnect {
namespace {

class PairsGame : public PlayTest {
 protected:
  // Presses the tiles at both ends of a path, as a player would to clear the pair.
  static void TakePair(const Path& path) {
    GameController& board = GameController::Instance();
    board.OnPressItem(*board.ItemAt(path.front()));
    board.OnPressItem(*board.ItemAt(path.back()));
  }
  static const Grid& Board() { return GameController::Instance().GetGrid(); }
};

TEST_F(PairsGame, RapidPlayKeepsEachTileOnACellOfItsOwn) {
  Play("start pairs 1");
  GameMgr& game = GameMgr::Instance();
  Random random;
  for (int mode = 0; mode <= static_cast<int>(MoveMode::InToOut); ++mode) {
    for (const int columns : {6, 7}) {
      game.PlayGame();
      // Leaves plenty of reshuffles, so the run cannot be lost for want of one.
      GameDataMgr::SetSwap(100);
      game.gameController->InitMap({.width = columns, .height = 4, .moveMode = MoveMode(mode)});
      // Stops with two tiles left, so the level is not won and must still be in play at each
      // check. With 6 columns the count starts at 24 and drops by 2 for each pair.
      for (int tiles = columns * 4; tiles > 2;) {
        if (const auto pairs = FindPairs(Board()); !pairs.empty()) {
          TakePair(random.Pick(pairs));
          tiles -= 2;
        }
        // A random wait of 1 to 20 steps makes the next press land while tiles may still be
        // moving.
        GetSession().Step(random.Int(1, 20));
        ASSERT_EQ(std::ssize(Board().Tiles()), tiles) << "mode " << mode;
        ASSERT_TRUE(game.IsPlay());
      }
    }
  }
}

TEST_F(PairsGame, APairOnItsWayOutLeavesTheNextDealAlone) {
  Play("start pairs 7");
  TakePair(FindPairs(Board()).front());
  // Replays at once, before the cleared pair has finished leaving, so its late end could hide
  // tiles of the new deal.
  GameMgr::Instance().ReplayGame();
  Play("wait 2\nexpect board.tiles.count 18");
  for (const Cell cell : Board().Tiles()) {
    EXPECT_TRUE(GameController::Instance().ItemAt(cell)->Object().IsActive());
  }
}

TEST_F(PairsGame, ALevelEndsOnceAndPaysOnceHoweverSoonItIsLeft) {
  Play("start pairs 1\nset GB.moneyYellow 0\nbot");
  GameMgr& game = GameMgr::Instance();
  game.PauseGame();
  game.ResumeGame();
  Play(R"(expect board.state "won")");
  // Called twice on purpose: a second call must not skip level 2 or pay another 5.
  game.GameOver_Win_Next();
  game.GameOver_Win_Next();
  Play("wait 4\nexpect board.level 2\nexpect GB.moneyYellow 5\nexpect GB.winsOnet 1\nbot");
  // Closes right after the second win, without going on to the next level, and the 5 for it must
  // still be there at the next start.
  CloseGame();
  Play("start pairs 1\nexpect GB.moneyYellow 10");
}

// A system may end an app in the background without giving it another frame.
TEST_F(PairsGame, AWinIsPaidAsTheAppGoesToTheBackground) {
  for (const char* moment : {"step 1", "wait 2.5"}) {  // Before the panel shows, and as it counts.
    Play("start pairs 1\nset GB.moneyYellow 0\nbot\n" + std::string(moment) + "\nbackground");
    // Read straight after going to the background, so the payment cannot have waited for a later
    // frame.
    const int paid = GB.moneyYellow;
    EXPECT_GT(paid, 0) << moment;
    Play("wait 4\nexpect shows.PopupRewardGems true\nexpect text.PopupRewardGems/Amount has \"+\"");
    EXPECT_EQ(GB.moneyYellow, paid) << moment;
    CloseGame();
  }
}

TEST_F(PairsGame, AReshuffleWithNoneLeftLoses) {
  Play("start pairs 1");
  // With no reshuffle left, asking for one ends the level as a loss.
  GameDataMgr::SetSwap(0);
  GameController::Instance().OnSwap();
  Play("wait 1\nexpect text.Reason \"Out of Moves!\"\nexpect GB.lossesOnet 1");
}

TEST_F(PairsGame, MoreGamesShowsOnlyForALinkThatMayBeOpened) {
  for (const auto& [link, shows] :
       {std::pair{"file:///etc/passwd", false}, {"https://example.com", true}}) {
    Play("start pairs 1");
    // The link is set after one start, and the level is then started again so that the menu is
    // opened with the new value.
    platform::Services().GetPreferences().Set("AndroidLinkAds", std::string(link));
    Play(fmt::format(R"(start pairs 1
                        wait-press ButtonPause
                        wait-press ButtonMenu
                        wait-press PanelLevels/ButtonBack
                        wait 1
                        expect shows.ButtonMoreGames {})",
                     shows));
  }
}

TEST_F(PairsGame, AListenerMayLeaveOrThrowDuringAPost) {
  using namespace EventDispatcher;
  constexpr EventID kEvent = EventID::UpdateLevel;
  Tracked first, second, third;
  std::string calls;
  RegisterListener(kEvent, {first, [&](EventValue) {
                              calls += '1';
                              RemoveListener(kEvent, second);
                              throw std::runtime_error("broken");
                            }});
  RegisterListener(kEvent, {second, [&](EventValue) { calls += '2'; }});
  RegisterListener(kEvent, {third, [&](EventValue) { calls += '3'; }});
  // The first post gives 1 and 3: the second listener is removed before its turn, and the
  // exception does not stop the third. The second post gives only 3, so a listener that threw is
  // not called again.
  PostEvent(kEvent, 1);
  PostEvent(kEvent, 1);
  EXPECT_EQ(calls, "133");
}

TEST_F(PairsGame, LongBotClearsEveryLevelAndEndsAtTheList) {
  Play("start pairs 1");
  for (const Mission& mission : Missions()) {
    for (const Level& level : mission.levels) {
      // IDs count from 0, but the board shows levels from 1.
      SCOPED_TRACE(fmt::format("mission {}, level {}", mission.ID + 1, level.ID + 1));
      Play(fmt::format(
          "expect board.level {}\nbot\nexpect bot.won true\nwait-press ButtonNext\nwait 0.6",
          level.ID + 1));
      // After a failure the game is no longer at the expected level, so going on would only repeat
      // the error.
      if (HasFailure()) return;
    }
  }
  // The list comes in once the advertisement that follows the last level has been closed.
  Play("wait-press AdCard/ButtonClose\nuntil PanelLevels");
}

}  // namespace
}  // namespace mirt::pairconnect
