/*
 * Plays a tile-matching board for playtests: it works out a whole run of pairs ahead by random
 * play on copies of the grid, taps them out on the real board, and also describes that board as
 * JSON. `Act` goes a small step at a time, so joining one pair takes several calls, with the
 * progress kept in `plan_` and in the board's own selection. The pairs have to be taken in the
 * planned order, since each path was found on the board that the earlier ones leave.
 */
#include "core/services/manager_ads.h"
#include "core/state/cs_scenes.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "pairconnect/board/game_controller.h"
#include "pairconnect/game_mgr.h"
#include "pairconnect/progress.h"
#include "playtest/bot.h"
#include "playtest/sight.h"
#include "playtest/source.h"

namespace mirt::playtest {
namespace {

using namespace pairconnect;

constexpr int kMostTrials = 60;

// Plays the board out in its head a number of times, and gives the order that got furthest. The
// last is to be taken first.
std::vector<Path> Plan(const Grid& board, MoveMode mode) {
  std::vector<Path> best;
  // Stops early once a plan takes every tile, as none can be longer: with 24 tiles, that is at 12
  // pairs. A board that no trial clears costs all the trials.
  for (int trial = 0; trial < kMostTrials && 2 * best.size() < board.Tiles().size(); ++trial) {
    std::vector<Path> plan;
    Grid grid = board;
    for (auto pairs = FindPairs(grid); !pairs.empty(); pairs = FindPairs(grid)) {
      const Path& path = plan.emplace_back(ToolsRandom().Pick(pairs));
      // `path` refers into `plan`, so it must not be used after the next `emplace_back`, which may
      // move the elements.
      grid = WithoutPair(grid, mode, path.front(), path.back());
    }
    if (plan.size() > best.size()) best.assign(plan.rbegin(), plan.rend());
  }
  return best;
}

// Takes a pair, and waits for the tiles to come to rest before the next.
class PairsBot : public Bot {
 public:
  Standing Judge() override {
    const bool isWon = game_.GetPhase() == GameMgr::Phase::Won;
    const bool isLost = game_.GetPhase() == GameMgr::Phase::Lost;
    // A loss ends the run at once, but a win only when its panel shows.
    return {.isOver = isLost || (isWon && Shows("PanelWin")),
            .isWon = isWon,
            .score = game_.scoreTotal};
  }

  void Act(Hand& hand) override {
    if (game_.GetPhase() == GameMgr::Phase::Paused) hand.TryPress("ButtonResume");
    if (game_.isWatchingAd) return;
    if (hand.TryPress("AdCard/ButtonClose") || hand.TryPress("PopupAlert/ButtonOk")) return;
    if (!game_.IsPlay() || !board_.IsSettled() || Shows("PopupAlert")) return;

    if (plan_.empty()) plan_ = Plan(board_.GetGrid(), game_.currentLevel.moveMode);
    if (NeedsOneMoreShuffle()) {
      hand.TryPress("Shuffle/ButtonUse");
      return;
    }
    const Path& path = plan_.back();
    const CellItem* selected = board_.FirstSelected();
    // The two ends are tapped in separate calls: the second only once the first shows as selected.
    // A tile selected out of turn is tapped itself before the plan goes on.
    if (!selected) return Tap(hand, path.front());
    if (selected->cell != path.front()) return Tap(hand, selected->cell);
    Tap(hand, path.back());
    // Tiles in motion right after the tap are the sign that the pair was taken. Otherwise it stays
    // in the plan and is tried again.
    if (!board_.IsSettled()) plan_.pop_back();
  }

 private:
  // Some deals get stuck however they are played. As a player would, it then takes the offer.
  bool NeedsOneMoreShuffle() const {
    // Each pair taken lowers both sides by two, so the answer holds while the plan is played: 10
    // pairs for 24 tiles give 20 < 24, and after one pair 18 < 22.
    const bool willGetStuck = 2 * plan_.size() < board_.GetGrid().Tiles().size();
    return willGetStuck && GameDataMgr::Swap() == 0 && ManagerAds::IsAdRewardAvailable();
  }

  void Tap(Hand& hand, Cell cell) const { hand.TapWorld(board_.ItemAt(cell)->Object().Position()); }

  GameMgr& game_ = GameMgr::Instance();
  GameController& board_ = GameController::Instance();
  std::vector<Path> plan_;
};

json::Node DescribeBoard() {
  // Indexed by the number of the phase, so the names must keep the order of `GameMgr::Phase`, and
  // a new phase needs a name here.
  constexpr std::string_view kPhases[] = {"idle", "playing", "paused", "won", "lost"};
  const GameMgr& game = GameMgr::Instance();
  const GameController& board = GameController::Instance();
  const Grid& grid = board.GetGrid();

  json::Node tiles{.kind = json::Node::Kind::Array};
  for (const Cell cell : grid.Tiles()) {
    // A reference and not a copy, because `isSelected` below compares addresses.
    const CellItem& item = *board.ItemAt(cell);
    const Vec2 pixel = FlipY(WorldToScreen().Point(item.Object().Position()));
    tiles.children.push_back(
        Answer()
            .Add("x", cell.x)
            .Add("y", cell.y)
            .Add("picture", item.cellType)
            .Add("pixel", std::vector{RoundToInt(pixel.x), RoundToInt(pixel.y)})
            .Add("isSelected", &item == board.FirstSelected())
            .Add("isHinted", item.IsHinted())
            .Node());
  }
  return Answer()
      .Add("state", kPhases[static_cast<int>(game.GetPhase())])
      .Add("isPlay", game.IsPlay())
      .Add("mission", game.currentLevel.MissionID + 1)
      .Add("level", game.currentLevel.ID + 1)
      .Add("columns", game.currentLevel.width)
      .Add("rows", game.currentLevel.height)
      .Add("moveMode", game.currentLevel.moveMode)
      .Add("seconds", game.timeCurrent)
      .Add("score", game.scoreTotal)
      .Add("hints", GameDataMgr::Hint())
      .Add("shuffles", GameDataMgr::Swap())
      .Add("joinable", static_cast<int>(FindPairs(grid).size()))
      .Add("tiles", std::move(tiles))
      .Node();
}

const Registered<BotMaker> kBot(CS::SCENE_NAME__MINI_GAME__BRELLOW, MakeBot<PairsBot>);
const Registered<BoardSource> kBoard(CS::SCENE_NAME__MINI_GAME__BRELLOW, {DescribeBoard});

}  // namespace
}  // namespace mirt::playtest
