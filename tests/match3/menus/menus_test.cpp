/*
 * Plays the game's menus and lessons through scripts of text commands and compares the outcome
 * with the game's own state. Most tests put a small sketched board in place of a real level, with
 * pieces laid out so that one known swap does what is needed. Coordinates in scripts are column,
 * then row, both from 0. The scripts wait for menus to come and go, as these take time to do so.
 */
#include "core/persistence/save.h"
#include "engine/scene/scene.h"
#include "match3/board/field_board.h"
#include "match3/board/square.h"
#include "match3/boards.h"
#include "match3/economy/boosts.h"
#include "match3/economy/init_script.h"
#include "match3/pieces/item_kinds.h"
#include "match3/play/ai.h"
#include "match3/play/level_manager.h"
#include "match3/wheel/bonus_spin.h"
#include "support/play_test.h"

namespace mirt::match3 {
namespace {

class Match3Menus : public PlayTest {
 protected:
  // Waits for PrePlay to appear and then to go, since a wait for its absence alone could succeed
  // before it has come.
  void StartLevel(const Sketch& sketch) {
    Play("start match3-map");
    LevelManager::THIS->StartLevel(LevelOf(sketch));
    Play("until PrePlay\n until-gone PrePlay");
  }

  static int Stock(BoostType type) {
    return type == BoostType::None ? InitScript::Instance->Gems() : CountOf(type);
  }

  // The index among the wheel's children is used to look up kWheelSlots, so both must keep the
  // same order.
  static int SlotAtTheTop() {
    const std::vector<SceneObject*> slots = FindInScene<BonusSpin>()->wheel->Children();
    return std::ranges::max(slots, {}, [](auto* slot) { return slot->Position().y; })
        ->SiblingIndex();
  }
};

TEST_F(Match3Menus, TheWheelPaysTheSlotUnderItsPointerBeforeItStops) {
  Play("start match3-map");
  for (int day = 0; day < 8; ++day) {
    std::vector<int> gains;
    // The stock is noted as a negative and added again after the spin, which leaves the gain. This
    // needs each reward type to be on one slot only, or a single prize would show up twice.
    for (const RewardWheel& slot : kWheelSlots) gains.push_back(-Stock(slot.type));
    Play("wait-press ButtonSpin\n wait-press BonusSpin/ButtonBuy");
    for (std::size_t i = 0; i < gains.size(); ++i) gains[i] += Stock(kWheelSlots[i].type);

    Play("until Reward");
    std::vector<int> expected(gains.size());
    expected[SlotAtTheTop()] = kWheelSlots[SlotAtTheTop()].count;
    EXPECT_EQ(gains, expected);
    // Moves the clock on by one day, 86400 seconds, for the next spin.
    Play("wait-press Reward/ButtonOk\n clock +86400");
  }
}

TEST_F(Match3Menus, OnlyTheLessonsPiecesCanBeTouched) {
  StartLevel({.pieces = "0 0 . 0 . / . . 0 . . / . . . . . / 1 1 . 1 .",
              .levelLines = "moves 9; goal collect 2 99; lesson striped"});
  // The first swap would line up three 1s in row 3, yet it is refused and the limit stays at 9.
  // The second lifts the 0 at 2,1 into row 0, making four in a row, and costs one move.
  Play(R"(expect shows.Tutorial true
          swap 3 3 2 3
          expect board has {"state": "Tutorial", "limit": 9}
          swap 2 1 2 0
          until-gone Tutorial
          expect board has {"state": "Playing", "limit": 8})");
}

// Either piece of the lesson's move plays it: a player drags the one that is nearer to hand.
TEST_F(Match3Menus, EveryLessonsSwapPlaysFromEitherOfItsPieces) {
  const std::pair<std::string_view, std::string_view> lessons[] = {
      {"match", "0 . 0 . . / . 0 . . . / . . . . . / . . . . ."},
      {"time-bomb", "0 . 0 . . / . 0 . . . / . . . . . / . . . . 2t"},
      {"striped", "0 0 . 0 . / . . 0 . . / . . . . . / . . . . ."},
      {"package", ". 0 . . . / . 0 . . . / . . 0 0 . / . 0 . . ."}};
  for (const auto& [lesson, pieces] : lessons) {
    for (const bool isFromTip : {true, false}) {
      SCOPED_TRACE(fmt::format("{} from the {}", lesson, isFromTip ? "tip" : "other piece"));
      StartLevel({.pieces = pieces,
                  .levelLines = fmt::format("moves 9; goal collect 2 99; lesson {}", lesson)});
      Play("expect shows.Tutorial true");
      const AI& ai = *LevelManager::THIS->ai;
      Coord from = ai.tipItem->square->at;
      Coord to = ai.partnerItem->square->at;
      // The same move made from its other end: in the first lesson 1,1 to 1,0 becomes 1,0 to 1,1.
      if (!isFromTip) std::swap(from, to);
      Play(fmt::format("swap {} {} {} {}\n until-gone Tutorial", from.col, from.row, to.col,
                       to.row));
      Play(R"(expect board has {"state": "Playing", "limit": 8})");
    }
  }
}

// The yellow match drops the red piece above it into the shape that the lesson waits for.
TEST_F(Match3Menus, ALessonComesOnceItsMoveIsThereButNeverOverAResult) {
  // The swap completes three 2s in column 3, and the 0 above them drops to row 3, where the 0 at
  // 2,4 can now join a row of four. With two moves one is left for the lesson; with one the level
  // has already failed.
  for (const auto& [moves, state] : {std::pair{2, "Tutorial"}, {1, "PreFailed"}}) {
    const std::string lines = fmt::format("moves {}; goal collect 1 99; lesson striped", moves);
    StartLevel({.pieces = ". . . 0 . / . . . 2 . / . . . 2 . / 0 0 1 . 2 / . . 0 1 .",
                .levelLines = lines});
    Play("expect shows.Tutorial false\n swap 4 3 3 3\n wait 5");
    Play(fmt::format("expect board.state \"{}\"\n expect shows.Tutorial {}", state, moves > 1));
  }
}

TEST_F(Match3Menus, ContinuingAfterATimeBombAddsTurnsButNoMoves) {
  StartLevel({.pieces = "0 0 . 0 . / . . . . . / . . . . . / . . . . 2t"});
  const Handle<ItemTimeBomb> bomb = ItemTimeBomb::AllOn(*LevelManager::THIS->Field()).front();
  // The next move uses up the bomb's last turn. That move takes the limit from the sketch's
  // default 20 to 19, where it stays after continuing, while the bomb gets 5 turns.
  bomb->SetTimer(1);
  Play(R"(swap 3 0 2 0
          until PreFailed
          expect-within 1 text.PreFailed/Title/Text "Time bomb!"
          ads reward
          wait-press ButtonAds
          expect-within 3 board.ready true
          expect board.limit 19)");
  EXPECT_EQ(bomb->Timer(), 5);
}

TEST_F(Match3Menus, AMissingLevelCostsNoLife) {
  Play("start match3-map\n press Level1");
  // Overwrites the level that the press on Level1 chose, so that ButtonPlay asks for one that does
  // not exist.
  UtilsMirt::SaveInt("OpenLevel", 999);
  Play(R"(wait-press ButtonPlay
          wait-press ButtonSpin
          expect-error 999
          expect save.Lifes 5)");
}

}  // namespace

}  // namespace mirt::match3
