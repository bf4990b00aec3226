#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "match3/level/level_data.h"
#include "platform/json_node.h"
#include "platform/value.h"
#include "tank/rules/rewards.h"

namespace mirt {
namespace {

namespace fs = std::filesystem;

// What a player holds, paid or still owed by a win, still to come from a match-three finale that
// is cut short, or lying in the first Zen tank.
constexpr std::string_view kHoldings = R"(get save.ksPlayerMoneyYellow
get save.ksRewardOwed
get save.ksPetsInfo
get save.ksMoneyVtTank0
get save.ksMatch3ScoreTotal
get save.ksMatch3Finale)";
constexpr int kHoldingsAnswers = 6;

// The Zen play's coin, the only one of its kind there, and the diamonds that it pays.
constexpr int kZenGem = 1100011;
constexpr int kZenGemDiamonds = 30;

// A coin that is in the stored tank when the tank has been saved, collected by a drag along the
// floor where it lies.
constexpr std::string_view kZenCoin = R"(start zen 1
spawn money.Gem8 0 -1
wait 3.5
background
wait-press StagePause/ButtonResume
drag 130 670 1270 670 0.3)";

// The third part of the chest wins a level that rich.
constexpr std::string_view kChestBought = R"(start adventure 5
set run.moneyGreen 1000000
set run.isUnlockToolbarSlot [true,true,true,true,true,true,true]
restart
wait-press Menu/ButtonAdventure
wait-press PopupAlert/ButtonOk
wait-press Slot7
wait-press Slot7
wait-press Slot7)";

// What comes after the winning move, and then a kill, or a close as a player would.
struct Stop {
  std::string_view afterwards;
  bool isKill = true;
};

struct Win {
  const char* name;
  const char* mode;
  // Ends with the win: the winning move, or the moment its match has reached the goal.
  std::string play;
  int diamonds;  // 0 when the play decides
  int dna;
  std::vector<Stop> stops;
};

// A kill at each of these moments after the win, and a close.
const std::vector<Stop> kMoments = {{"wait 0.1"}, {"wait 1.5"}, {"wait 3"},
                                    {"wait 5"},   {"wait 8"},   {"wait 3", false}};

const Win kWins[] = {
    {"Adventure",
     "adventure, a first win of level 5 by buying the chest",
     std::string(kChestBought),
     60,
     4,
     {{"wait 0.1"},
      {"wait 1.5"},
      {"wait 3"},
      {"wait 5"},
      {"wait 8"},
      {"wait 8", false},
      {"wait-press ButtonCollect\nwait 3"},
      {"wait-press ButtonCollect\nwait-press ButtonClaim\nwait 0.3"},
      {"wait-press ButtonCollect\nwait-press ButtonClaim\nwait 0.3", false}}},
    {"AdventureDoubled",
     "adventure, the claim doubled",
     std::string(kChestBought) +
         "\nwait-press ButtonCollect\nads reward\nwait-press ButtonClaimAds",
     120,
     8,
     {{"wait 0.1"}, {"wait 2.3"}}},
    {"Rush", "a rush scene", "start rush 1\nset rush 0.5\nexpect-within 3 run.isWin true", 0, 0,
     kMoments},
    {"Arena", "the arena", "start arena\nbot 5\nuntil GameOver 900", 0, 0, kMoments},
    {"Gallery", "the shooting gallery", "start gallery\nbot 5\nuntil GameOver 900", 0, 0, kMoments},
    {"PairConnect", "pair-connect level 1", "start pairs 1\nbot", 5, 0, kMoments},
    {"PairConnectDoubled",
     "pair-connect level 1, doubled",
     "start pairs 1\nbot\nads reward\nwait-press ButtonDoubleGems",
     10,
     0,
     {{"wait 0.1"}}},
    {"ZenCoin",
     "a coin collected in a Zen tank",
     std::string(kZenCoin),
     kZenGemDiamonds,
     0,
     {{"wait 0.1"}, {"wait 1"}, {"wait 1.5"}, {"wait 3"}, {"wait 3", false}}},
    {"MatchThreeFinale", "match-three, during its finale",
     R"(start match3-map 1
level {level}
expect-within 10 board.ready true
swap 3 4 2 4
expect-within 5 board.state "PreWinAnimations")",
     0, 0, kMoments},
};

struct Holdings {
  int diamonds = 0;
  int dna = 0;
  int scoreMatch3 = 0;
  bool isOwing = false;
};

int IntOf(const platform::JsonNode* node) {
  return node ? platform::As<int>(node->Scalar()).value_or(0) : 0;
}

// From the answers to `kHoldings`.
Holdings Read(std::span<const platform::JsonNode> answers) {
  const platform::JsonNode& owed = *answers[1].Find("value");
  Holdings holdings{.diamonds = IntOf(answers[0].Find("value")) + IntOf(owed.Find("diamonds")),
                    .dna = IntOf(owed.Find("dna")),
                    .isOwing = IntOf(owed.Find("diamonds")) + IntOf(owed.Find("dna")) > 0};
  for (const platform::JsonNode& pet : answers[2].Find("value")->children)
    holdings.dna += IntOf(pet.Find("dna"));
  // Its diamonds are the player's as soon as it is collected, and not before.
  for (const platform::JsonNode& coin : answers[3].Find("value")->children)
    if (IntOf(coin.Find("moneyId")) == kZenGem) holdings.diamonds += kZenGemDiamonds;
  // The next launch ends a finale that is under way as a skip would.
  holdings.scoreMatch3 = IntOf(answers[4].Find("value"));
  if (const platform::JsonNode& finale = *answers[5].Find("value"); IntOf(finale.Find("level"))) {
    const int score = IntOf(finale.Find("score")) + IntOf(finale.Find("skipBonus"));
    std::array<int, 3> starScores{};
    for (int i = 0; i < 3; ++i) starScores[i] = IntOf(&finale.Find("starScores")->children[i]);
    const int stars = std::max(IntOf(finale.Find("stars")), match3::StarsFor(starScores, score));
    holdings.diamonds +=
        UtilsMirt::CalculateGemsRewarded_Match3(IntOf(finale.Find("level")), stars, score) -
        IntOf(finale.Find("gemsOwed"));
    holdings.scoreMatch3 += score - IntOf(finale.Find("scoreCounted"));
    holdings.isOwing = true;
  }
  return holdings;
}

class LongWinKillTest : public testing::TestWithParam<Win> {
 protected:
  // The level that one swap wins, with moves left over for a long finale.
  LongWinKillTest() {
    fs::create_directories(folder);
    std::stringstream level;
    level << std::ifstream(MIRT_TESTS_DIR "/scenarios/match3/one_move.level").rdbuf();
    std::string text = level.str();
    text.replace(text.find("\nmoves 1\n"), 9, "\nmoves 12\n");
    std::ofstream(folder / "finale.level") << text;
  }
  ~LongWinKillTest() override { fs::remove_all(folder); }

  // On a profile of its own. The answers that have a value, in order.
  std::vector<platform::JsonNode> Run(const std::string& script, int round) const {
    const fs::path file = folder / fmt::format("{}.play", round);
    std::ofstream(file) << script;
    const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "../bin/playtest";
    const std::string command =
        fmt::format("'{}' --data-dir '{}' '{}' 2>/dev/null", program.string(),
                    (folder / std::to_string(round)).string(), file.string());
    std::FILE* output = popen(command.c_str(), "r");
    std::vector<platform::JsonNode> answers;
    std::string line;
    for (int next = 0; (next = std::fgetc(output)) != EOF;) {
      if (next != '\n') {
        line += static_cast<char>(next);
        continue;
      }
      const auto answer = platform::ParseJson(line);
      const platform::JsonNode* ok = answer ? answer->Find("ok") : nullptr;
      EXPECT_TRUE(ok && platform::As<bool>(ok->Scalar()).value_or(false)) << line;
      if (answer && answer->Find("value")) answers.push_back(*answer);
      line.clear();
    }
    EXPECT_EQ(pclose(output), 0) << "A command failed.";
    return answers;
  }

  const fs::path folder = fs::path(testing::TempDir()) / fmt::format("win-kill-{}", getpid());
};

TEST_P(LongWinKillTest, TheNextLaunchHasTheRewardOnce) {
  const Win& win = GetParam();
  std::string play = win.play;
  if (const auto at = play.find("{level}"); at != std::string::npos)
    play.replace(at, 7, (folder / "finale.level").string());
  for (int round = 0; round < std::ssize(win.stops); ++round) {
    const Stop& stop = win.stops[round];
    SCOPED_TRACE(fmt::format("{}, then {} and {}", win.mode, stop.afterwards,
                             stop.isKill ? "a kill" : "a close"));
    const std::vector<platform::JsonNode> answers =
        Run(fmt::format("{}\n{}\n{}\nrestart{}\nuntil MainMenu\n{}\n", play, stop.afterwards,
                        kHoldings, stop.isKill ? " kill" : "", kHoldings),
            round);
    ASSERT_GE(answers.size(), 2 * kHoldingsAnswers);
    const auto before = Read(std::span(answers).last(2 * kHoldingsAnswers).first(kHoldingsAnswers));
    const auto after = Read(std::span(answers).last(kHoldingsAnswers));
    EXPECT_EQ(after.diamonds, before.diamonds);
    EXPECT_EQ(after.dna, before.dna);
    EXPECT_EQ(after.scoreMatch3, before.scoreMatch3);
    EXPECT_FALSE(after.isOwing);
    if (win.diamonds > 0) {
      EXPECT_EQ(after.diamonds, win.diamonds);
      EXPECT_EQ(after.dna, win.dna);
    } else {
      EXPECT_GT(after.diamonds, 0);
    }
  }
}

void PrintTo(const Win& win, std::ostream* out) { *out << win.mode; }

INSTANTIATE_TEST_SUITE_P(EveryMode, LongWinKillTest, testing::ValuesIn(kWins),
                         [](const testing::TestParamInfo<Win>& info) { return info.param.name; });

}  // namespace
}  // namespace mirt
