/*
 * Plays match-three by looking at the game's state whenever the hand is free: it presses the
 * button that leads on from a menu, or drags a piece while play is open. `Judge` reports the end
 * and fails when no new move has been noted for too long. Outside lessons, a move is chosen by
 * giving each hint its own `Forecast` and taking the highest.
 */
#include "core/state/cs_scenes.h"
#include "engine/base/random.h"
#include "match3/board/field_board.h"
#include "match3/play/ai.h"
#include "match3/play/level_manager.h"
#include "match3/rules/hints.h"
#include "playtest/bot.h"
#include "playtest/bots/match3/fingers.h"
#include "playtest/bots/match3/forecast.h"
#include "playtest/failure.h"

namespace mirt::playtest {
namespace {

using namespace match3;

// No cascade, reshuffle or finale takes this long.
constexpr double kLongestWait = 120;

// Makes the move that promises most, follows lessons, and never pays to continue.
class Match3Bot : public Bot {
 public:
  Standing Judge() override {
    if (!LevelManager::THIS) Fail("the scene has gone");
    const GameState state = Manager().GetGameStatus();
    if (GameTime() - lastMoveTime_ > kLongestWait) Fail("the game has stalled");
    return {state == GameState::Win || state == GameState::GameOver, state == GameState::Win,
            Manager().Score};
  }

  void Act(Hand& hand) override {
    switch (Manager().GetGameStatus()) {
      case GameState::Map:
        hand.TryPress("MenuPlay/ButtonPlay");
        break;
      case GameState::Pause:
        hand.TryPress("MenuPause/ButtonResume");
        break;
      case GameState::PreFailed:
      case GameState::BombFailed:
        hand.TryPress("PreFailed/ButtonGiveUp");
        break;
      case GameState::Tutorial:
      case GameState::Playing:
        // While drags are blocked the bot waits, and the stall clock runs on.
        if (!Manager().DragBlocked()) Play(hand);
        break;
      default:
        break;
    }
  }

 private:
  static LevelManager& Manager() { return *LevelManager::THIS; }

  void Play(Hand& hand) {
    const FieldBoard& board = *Manager().Field();
    if (board.IsBusy()) Fail("a turn has ended with the board unsettled");
    // The clock restarts when play opens again after a move, so the time a cascade takes counts
    // towards the longest wait.
    if (Manager().moveID != lastMoveID_) lastMoveTime_ = GameTime();
    lastMoveID_ = Manager().moveID;
    const std::optional<Move> move = Manager().tutorialTime ? LessonMove() : BestMove(board);
    if (move) DragPiece(hand, *move);
  }

  static std::optional<Move> LessonMove() {
    const AI& ai = *Manager().ai;
    if (!ai.tipItem) return std::nullopt;
    const Coord from = ai.tipItem->square->at;
    // Rows count downwards while the direction's y points up, hence the minus.
    return Move{from, from + Coord{RoundToInt(ai.vDirection.x), -RoundToInt(ai.vDirection.y)}};
  }

  static std::optional<Move> BestMove(const FieldBoard& board) {
    // The board is read once and copied for each hint, because `WorthOf` uses its forecast up.
    const Forecast now(Manager());
    std::optional<Move> best;
    float bestWorth = 0;
    for (const Hint& hint : FindHints(board.Snapshot())) {
      // The random fraction chooses between moves of about equal worth.
      const float worth = Forecast(now).WorthOf(hint.move) + ToolsRandom().Fraction();
      // The first hint is taken whatever its worth, as that can be negative. Without hints there
      // is no move, and nothing is dragged.
      if (best && worth <= bestWorth) continue;
      best = hint.move;
      bestWorth = worth;
    }
    return best;
  }

  int lastMoveID_ = 0;
  // Starts at the bot's creation, so the wait for the first move is limited too.
  double lastMoveTime_ = GameTime();
};

const Registered<BotMaker> kBot(CS::SCENE_NAME__MINI_GAME__MATCH_3, MakeBot<Match3Bot>);

}  // namespace
}  // namespace mirt::playtest
