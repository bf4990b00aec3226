#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "match3/level/level_data.h"
#include "platform/json_node.h"
#include "platform/value.h"
#include "tank/rules/rewards.h"

namespace mirt {
namespace {

namespace fs = std::filesystem;

// What a win changes, as stored. The first six are the purse, what a win still owes, the pets'
// DNA, the coins that lie in the first Zen tank, the match-three total and a match-three finale
// under way, which the next launch ends as a skip would; the rest are scores, totals, bests, the
// player's level, the progress and the missions.
constexpr const char* kStored[] = {
    "save.ksPlayerMoneyYellow",
    "save.ksRewardOwed",
    "save.ksPetsInfo",
    "save.ksMoneyVtTank0",
    "save.ksMatch3ScoreTotal",
    "save.ksMatch3Finale",
    "save.ksPlayerLevel",
    "save.ksPlayerScore",
    "save.ksPlayerScoreTotal",
    "save.ksLevelMax",
    "save.ksQuantityRushTankMax",
    "save.ksMissionStatuses",
    "pref.HighScoreKEY",
    "pref.CS_Game__TollwickHighScore",
    "pref.DovGame__PelltossHighScore",
};
constexpr int kStoredCount = std::ssize(kStored);
constexpr int kFirstOfTheRest = 6;

std::string ReadStored() {
  std::string script;
  for (const char* value : kStored) script += fmt::format("get {}\n", value);
  return script;
}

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

// A level that rich, with a score that takes a player of level 1 up three levels, to 30 of level 4.
constexpr std::string_view kRichLevel = R"(start adventure 5
set run.moneyGreen 1000000
set run.isUnlockToolbarSlot [true,true,true,true,true,true,true]
set run.scoreStage 530
set GB.score 530)";

// The level resumed, and the third part of the chest wins it.
constexpr std::string_view kChestBought = R"(wait-press Menu/ButtonAdventure
wait-press PopupAlert/ButtonOk
wait-press Slot7
wait-press Slot7
wait-press Slot7)";

// A first win of level 5: 60 diamonds, and 4 DNA.
const std::string kAdventureWin = fmt::format("{}\nrestart\n{}", kRichLevel, kChestBought);
constexpr int kAdventureDiamonds = 60;
constexpr int kAdventureDna = 4;
constexpr int kAdventureScore = 530;

constexpr std::string_view kAdventureClaimed =
    "wait-press ButtonCollect\nwait-press ButtonClaim\nuntil-gone StageComplete";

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
  // What a player does after the win until it has all been paid. The next launch after each stop
  // must hold what that leaves. Where it is empty, the next launch must hold what the stop held.
  std::string_view undisturbed;
};

// A kill at each of these moments after the win, and a close.
const std::vector<Stop> kMoments = {{"wait 0.1"}, {"wait 1.5"}, {"wait 3"},
                                    {"wait 5"},   {"wait 8"},   {"wait 3", false}};

const Win kWins[] = {
    {"Adventure",
     "adventure, a first win of level 5 by buying the chest",
     kAdventureWin,
     kAdventureDiamonds,
     kAdventureDna,
     {{"wait 0.1"},
      {"wait 0.5"},
      {"wait 1.5"},
      {"wait 3"},
      {"wait 5"},
      {"wait 8"},
      {"wait 8", false},
      {"wait-press ButtonCollect\nwait 3"},
      {"wait-press ButtonCollect\nwait 4.5"},  // during the count of the score
      {"wait-press ButtonCollect\nwait 4.5", false},
      {"wait-press ButtonCollect\nwait 6"},  // under the popups of its level-ups
      {"wait-press ButtonCollect\nwait-press ButtonClaim\nwait 0.3"},
      {"wait-press ButtonCollect\nwait-press ButtonClaim\nwait 0.3", false}},
     kAdventureClaimed},
    {"AdventureDoubled",
     "adventure, the claim doubled",
     kAdventureWin + "\nwait-press ButtonCollect\nads reward\nwait-press ButtonClaimAds",
     2 * kAdventureDiamonds,
     2 * kAdventureDna,
     {{"wait 0.1"}, {"wait 2.3"}},
     "until-gone StageComplete"},
    {"Rush", "a rush scene that has scored",
     "start rush 1\nset run.scoreStage 40\nset GB.score 40\nset rush 0.5\n"
     "expect-within 3 run.isWin true",
     0, 0, kMoments, "wait-press ButtonClaim\nuntil-gone StageComplete"},
    {"Arena", "the arena", "start arena\nbot 5\nuntil GameOver 900", 0, 0, kMoments,
     "until PopupRewardGems\nwait 1"},
    {"Gallery", "the shooting gallery", "start gallery\nbot 5\nuntil GameOver 900", 0, 0, kMoments,
     "until PopupRewardGems\nwait 1"},
    {"PairConnect", "pair-connect level 1", "start pairs 1\nbot", 5, 0, kMoments,
     "until PopupRewardGems\nwait 1"},
    {"PairConnectDoubled",
     "pair-connect level 1, doubled",
     "start pairs 1\nbot\nads reward\nwait-press ButtonDoubleGems",
     10,
     0,
     {{"wait 0.1"}},
     "wait 2"},
    {"ZenCoin",
     "a coin collected in a Zen tank",
     std::string(kZenCoin),
     kZenGemDiamonds,
     0,
     {{"wait 0.1"}, {"wait 1"}, {"wait 1.5"}, {"wait 3"}, {"wait 3", false}},
     "wait 3"},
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
  // As JSON, by the name of the value.
  std::map<std::string, std::string> rest;
};

int IntOf(const platform::JsonNode* node) {
  return node ? platform::As<int>(node->Scalar()).value_or(0) : 0;
}

// From the answers to `ReadStored`.
Holdings Read(std::span<const platform::JsonNode> answers) {
  const platform::JsonNode& owed = *answers[1].Find("value");
  Holdings holdings{
      .diamonds = IntOf(answers[0].Find("value")) + IntOf(owed.Find("diamonds")),
      .dna = IntOf(owed.Find("dna")),
      .isOwing =
          IntOf(owed.Find("diamonds")) + IntOf(owed.Find("dna")) + IntOf(owed.Find("score")) > 0};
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
  for (int i = kFirstOfTheRest; i < kStoredCount; ++i)
    holdings.rest[kStored[i]] = platform::NodeToJson(*answers[i].Find("value"));
  return holdings;
}

// The holdings that the last answers tell.
Holdings ReadLast(std::span<const platform::JsonNode> answers) {
  return Read(answers.last(kStoredCount));
}

fs::path Playtest() { return fs::canonical("/proc/self/exe").parent_path() / "../bin/playtest"; }

std::string Quoted(const fs::path& path) { return fmt::format("'{}'", path.string()); }

// Its folders as options.
std::string FoldersOf(const fs::path& data, const fs::path& cloud = {}) {
  return "--data-dir " + Quoted(data) + (cloud.empty() ? "" : " --cloud-dir " + Quoted(cloud));
}

class Games {
 protected:
  Games() { fs::create_directories(folder); }
  ~Games() { fs::remove_all(folder); }

  // A playtest on those folders, to the end of the script. The answers that have a value, in order.
  std::vector<platform::JsonNode> RunScript(const std::string& script,
                                            const std::string& options) const {
    const fs::path file = folder / fmt::format("{}.play", ++plays_);
    std::ofstream(file) << script;
    const std::string command =
        fmt::format("{} {} {} 2>/dev/null", Quoted(Playtest()), options, Quoted(file));
    std::FILE* output = popen(command.c_str(), "r");
    std::vector<platform::JsonNode> answers;
    for (std::string line; ReadLine(output, line);) {
      if (const auto answer = Check(line); answer && answer->Find("value"))
        answers.push_back(*answer);
    }
    EXPECT_EQ(pclose(output), 0) << "A command failed.";
    return answers;
  }

  // The same, but killed once it has answered every command, while it waits for another.
  void RunScriptAndKill(const std::string& script, const std::string& options) const {
    const fs::path commands = folder / fmt::format("{}.pipe", ++plays_);
    ASSERT_EQ(mkfifo(commands.c_str(), S_IRUSR | S_IWUSR), 0);
    // Open for reading too, so that it does not wait for the game, and stays open.
    const int pipe = open(commands.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(pipe, 0);
    ASSERT_EQ(write(pipe, script.data(), script.size()), std::ssize(script));
    const std::string command = fmt::format("echo $$; exec {} {} < {} 2>/dev/null",
                                            Quoted(Playtest()), options, Quoted(commands));
    std::FILE* output = popen(command.c_str(), "r");
    std::string line;
    ReadLine(output, line);
    const pid_t game = std::stoi(line);
    const auto lines = std::ranges::count(script, '\n');
    for (int answered = 0; answered < lines && ReadLine(output, line); ++answered) Check(line);
    kill(game, SIGKILL);
    EXPECT_EQ(pclose(output), SIGKILL) << "It had ended by itself.";
    close(pipe);
  }

  const fs::path folder = fs::path(testing::TempDir()) / fmt::format("win-kill-{}", getpid());

 private:
  static bool ReadLine(std::FILE* output, std::string& line) {
    line.clear();
    int next = 0;
    while ((next = std::fgetc(output)) != EOF && next != '\n') line += static_cast<char>(next);
    return next != EOF || !line.empty();
  }

  static std::optional<platform::JsonNode> Check(const std::string& line) {
    auto answer = platform::ParseJson(line);
    const platform::JsonNode* ok = answer ? answer->Find("ok") : nullptr;
    EXPECT_TRUE(ok && platform::As<bool>(ok->Scalar()).value_or(false)) << line;
    return answer;
  }

  mutable int plays_ = 0;
};

class LongWinKillTest : public Games, public testing::TestWithParam<Win> {
 protected:
  // The level that one swap wins, with moves left over for a long finale.
  LongWinKillTest() {
    std::stringstream level;
    level << std::ifstream(MIRT_TESTS_DIR "/scenarios/match3/one_move.level").rdbuf();
    std::string text = level.str();
    text.replace(text.find("\nmoves 1\n"), 9, "\nmoves 12\n");
    std::ofstream(folder / "finale.level") << text;
  }

  // On a profile of its own: the play, what follows, and then what is stored after the next launch.
  std::vector<platform::JsonNode> Play(std::string_view afterwards, std::string_view restart) {
    std::string play = GetParam().play;
    if (const auto at = play.find("{level}"); at != std::string::npos)
      play.replace(at, 7, (folder / "finale.level").string());
    return RunScript(fmt::format("{}\n{}\n{}restart{}\nuntil MainMenu\n{}", play, afterwards,
                                 ReadStored(), restart, ReadStored()),
                     FoldersOf(folder / std::to_string(++profiles_)));
  }

 private:
  int profiles_ = 0;
};

TEST_P(LongWinKillTest, TheNextLaunchHasTheRewardOnce) {
  const Win& win = GetParam();
  std::optional<Holdings> undisturbed;
  if (!win.undisturbed.empty()) {
    SCOPED_TRACE(fmt::format("{}, undisturbed", win.mode));
    const std::vector<platform::JsonNode> answers = Play(win.undisturbed, "");
    ASSERT_GE(answers.size(), kStoredCount);
    undisturbed = ReadLast(answers);
  }
  for (const Stop& stop : win.stops) {
    SCOPED_TRACE(fmt::format("{}, then {} and {}", win.mode, stop.afterwards,
                             stop.isKill ? "a kill" : "a close"));
    const std::vector<platform::JsonNode> answers =
        Play(stop.afterwards, stop.isKill ? " kill" : "");
    ASSERT_GE(answers.size(), 2 * kStoredCount);
    const Holdings before = ReadLast(std::span(answers).first(answers.size() - kStoredCount));
    const Holdings after = ReadLast(answers);
    const Holdings& expected = undisturbed ? *undisturbed : before;
    EXPECT_EQ(after.diamonds, expected.diamonds);
    EXPECT_EQ(after.dna, expected.dna);
    EXPECT_EQ(after.scoreMatch3, expected.scoreMatch3);
    if (undisturbed) EXPECT_EQ(after.rest, undisturbed->rest);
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

// A win that one device makes, and what the other must then hold.
struct WinOnTwoDevices {
  const char* name;
  // What the first device plays on its new profile, before the other has it.
  std::string before;
  // From the main menu to the win.
  std::string win;
  int diamonds;
  int dna;
  int scoreMatch3;
  bool isAdventure;
};

void PrintTo(const WinOnTwoDevices& win, std::ostream* out) { *out << win.name; }

// Match-three level 1 won by one swap, with no move left, so that a finale cut short adds nothing.
// It scores 50, for 2 diamonds.
const std::string kMatch3Won = "start match3-map 1\nlevel " MIRT_TESTS_DIR
                               "/scenarios/match3/one_move.level\n"
                               "expect-within 10 board.ready true\nswap 3 4 2 4\n"
                               "expect-within 5 board.state \"PreWinAnimations\"";

const WinOnTwoDevices kWinsOnTwoDevices[] = {
    {"Adventure", std::string(kRichLevel), std::string(kChestBought), kAdventureDiamonds,
     kAdventureDna, 0, true},
    {"PairConnect", "start menu 1", "start pairs 1\nbot", 5, 0, 0, false},
    {"MatchThree", "start menu 1", kMatch3Won, 2, 0, 50, false},
};

// Two devices share a cloud folder and a profile. One wins and is killed before it has closed; the
// next day the other launches, takes the cloud's profile and closes, which uploads the day's
// change; then the first launches again.
class TwoDevices : public Games {
 protected:
  TwoDevices() { fs::create_directories(cloud); }

  std::string Home() const { return FoldersOf(folder / "home", cloud); }
  std::string Away() const { return FoldersOf(folder / "away", cloud); }
  static std::string NextDay(const std::string& device) {
    return device + " --clock 2027-01-16T12:00";
  }

  // What the two hold before the win.
  Holdings Unwon(const WinOnTwoDevices& win) const {
    RunScript(win.before, Home());
    RunScript("until MainMenu\n", Away());
    const std::vector<platform::JsonNode> unwon =
        RunScript("until MainMenu\n" + ReadStored(), Home());
    EXPECT_EQ(unwon.size(), kStoredCount);
    return unwon.size() == kStoredCount ? Read(unwon) : Holdings{};
  }

  // The other takes the profile and closes; then both must hold the win once.
  void ExpectWonOnBoth(const WinOnTwoDevices& win, const Holdings& before) const {
    RunScript("until MainMenu\n", NextDay(Away()));
    for (const std::string& device : {Home(), Away()}) {
      SCOPED_TRACE(device);
      const std::vector<platform::JsonNode> answers =
          RunScript("until MainMenu\n" + ReadStored(), NextDay(device));
      ASSERT_EQ(answers.size(), kStoredCount);
      const Holdings after = Read(answers);
      EXPECT_EQ(after.diamonds, before.diamonds + win.diamonds);
      EXPECT_EQ(after.dna, before.dna + win.dna);
      EXPECT_EQ(after.scoreMatch3, before.scoreMatch3 + win.scoreMatch3);
      EXPECT_FALSE(after.isOwing);
      if (!win.isAdventure) continue;
      EXPECT_EQ(after.rest.at("save.ksLevelMax"), "6");
      EXPECT_EQ(after.rest.at("save.ksPlayerLevel"), "4");
      EXPECT_EQ(after.rest.at("save.ksPlayerScore"), "30");
      EXPECT_EQ(std::stoi(after.rest.at("save.ksPlayerScoreTotal")),
                std::stoi(before.rest.at("save.ksPlayerScoreTotal")) + kAdventureScore);
    }
  }

  const fs::path cloud = folder / "cloud";
};

class LongWinOnTwoDevicesTest
    : public TwoDevices,
      public testing::TestWithParam<std::tuple<WinOnTwoDevices, std::string_view>> {};

// Killed, while it waits for a command, that long after the win.
TEST_P(LongWinOnTwoDevicesTest, IsKeptOnBoth) {
  const auto& [win, afterwards] = GetParam();
  const Holdings before = Unwon(win);
  RunScriptAndKill(fmt::format("until MainMenu\n{}\n{}\n", win.win, afterwards), Home());
  ExpectWonOnBoth(win, before);
}

INSTANTIATE_TEST_SUITE_P(
    KilledAfterTheWin, LongWinOnTwoDevicesTest,
    testing::Combine(testing::ValuesIn(kWinsOnTwoDevices), testing::Values("wait 1", "wait 5")),
    [](const testing::TestParamInfo<std::tuple<WinOnTwoDevices, std::string_view>>& info) {
      return fmt::format("{}{}", std::get<0>(info.param).name, info.index % 2 == 0 ? 1 : 5);
    });

class LongWinPaidAtLaunchOnTwoDevicesTest : public TwoDevices, public testing::Test {};

// Killed in the frame of the win, before it has gone up, and then again on the menu of the next
// launch, which has paid what the win owed.
TEST_F(LongWinPaidAtLaunchOnTwoDevicesTest, IsKeptOnBoth) {
  const WinOnTwoDevices& win = kWinsOnTwoDevices[0];
  const Holdings before = Unwon(win);
  RunScriptAndKill(fmt::format("until MainMenu\n{}\n", win.win), Home());
  RunScriptAndKill("until MainMenu\nwait 1\n", Home());
  ExpectWonOnBoth(win, before);
}

}  // namespace
}  // namespace mirt
