#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "core/persistence/json.h"
#include "core/startup/initer_once.h"
#include "core/state/gb.h"
#include "engine/base/random.h"
#include "platform/platform.h"
#include "platform/value.h"
#include "support/play_test.h"
#include "tank/rules/pure/score.h"

namespace mirt {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kKills = 200;
constexpr int kFramesPerSecond = 20;
// The kill comes up to 2 to such a power microseconds after an answer.
constexpr int kShortestDelayBits = 8;
constexpr int kLongestDelayBits = 15;

// A rich player who has left a level with the second gun, and coins for the chest.
constexpr std::string_view kBefore = R"(start adventure 12
set save.ksPlayerMoneyYellow 900000
set run.gunId 2
set run.moneyGreen 100000
set run.isUnlockToolbarSlot [true,true,true,true,true,true,true])";

// Diamonds are spent here on every kind of goods that lasts, and won in every mode. The wins' DNA
// and diamonds are paid some time after the win.
constexpr std::string_view kSpree = R"(wait-press Menu/ButtonAdventure
wait-press PopupAlert/ButtonOk
wait-press Slot6
wait-press ButtonDiamonds
tap 600 400
wait 2
background
wait-press StagePause/ButtonResume
wait-press Slot6
wait-press ButtonDiamonds
tap 500 400
wait 2
wait-press Slot7
wait-press Slot7
wait-press Slot7
wait-press ButtonCollect
ads reward
wait-press ButtonClaimAds
until-gone StageComplete
start rush 1
set rush 1
wait-press StageComplete/ButtonClaim
until-gone StageComplete
start pairs 1
bot
wait-press ButtonDoubleGems
wait-press PanelWin/ButtonMenu
start arena
bot 5
until PopupRewardGems 900
start gallery
bot 5
until PopupRewardGems 900
start match3-map 1
level {level}
expect-within 10 board.ready true
swap 3 4 2 4
wait-press ButtonNext
start menu 12
set GB.level 60
wait-press BarButtonsExtra/ButtonShop
wait-press CellFish1/ButtonBuy
wait-press TabScenes
press CellS2/ButtonBuy
press CellS3/ButtonBuy
press TabExtras
press CellAddTank/ButtonBuy
press CellAddSlotFish/ButtonBuy
press CellAddSlotPet/ButtonBuy
press TabFish
press CellFish2/ButtonBuy
wait-press Tank2
press PopupChooseVTTank/ButtonOk
until-gone PopupChooseVTTank
background
press Shop/ButtonBack
wait-press ButtonPets
wait-press PetDropMoney
press ButtonUpgrade
wait-press PopupAlert/ButtonOk
until-gone PopupAlert
press InventoryPet/ButtonBack
start match3-map 4
press Level4
wait-press Boost1
wait-press BuyBoost
wait-press Boost2
wait-press BuyBoost
wait 1)";

// Not the pair-connect best: each pair raises it as it is played, within a command, so a kill may
// leave one that no answer saw.
constexpr const char* kLedger[] = {"GB.scoreTotal",
                                   "GB.scoreTotalMatch3",
                                   "GB.levelMax",
                                   "GB.QUANTITY_RUSH_TANK",
                                   "GB.missionStatuses",
                                   "GB.shopFish_IsBought",
                                   "GB.fishVTTank.0.count",
                                   "GB.fishVTTank.1.count",
                                   "GB.shopBackdrop_IsBought",
                                   "GB.QUANTITY_VT_TANK",
                                   "GB.QUANTITY_SLOT_PET",
                                   "GB.QUANTITY_SLOT_FISH_VT_TANK",
                                   "GB.PETS_INFO.1150001.stars",
                                   "save.Stripes",
                                   "save.Packages",
                                   "GB.mGameSavedAdventure.gunId",
                                   "pref.CS_Game__TollwickHighScore",
                                   "pref.DovGame__PelltossHighScore"};

// A killed process leaves what it wrote in the page cache, so a folder in memory keeps it as a disk
// would. There the game does not wait for the disk at each of its commits, which would be most of
// this test's time.
fs::path FolderInMemory(const fs::path& otherwise) {
  std::string folder = "/dev/shm/kill-test-XXXXXX";
  if (!fs::is_directory("/dev/shm") || !mkdtemp(folder.data())) return otherwise;
  return folder;
}

// A playtest in a process of its own, which is killed when this goes.
class Victim {
 public:
  Victim(const fs::path& folder, const fs::path& script) {
    const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "../bin/playtest";
    const std::string command =
        fmt::format("echo $$; exec '{}' --fps {} --data-dir '{}' '{}' 2>/dev/null",
                    program.string(), kFramesPerSecond, folder.string(), script.string());
    output_ = popen(command.c_str(), "r");
    id_ = std::stoi(ReadLine());
  }

  ~Victim() {
    kill(id_, SIGKILL);
    EXPECT_EQ(pclose(output_), SIGKILL) << "It had ended by itself.";
  }

  std::string ReadLine() {
    std::string line;
    for (int next = 0; (next = std::fgetc(output_)) != EOF && next != '\n';)
      line += static_cast<char>(next);
    return line;
  }

 private:
  std::FILE* output_;
  pid_t id_;
};

class LongKillTest : public PlayTest {
 protected:
  LongKillTest() {
    options.framesPerSecond = kFramesPerSecond;
    options.game.platform.dataDir = folder;
    Play(kBefore);
    CloseGame();
    fs::copy(folder, root / "before", fs::copy_options::recursive);
    spree = std::string(kSpree);
    spree.replace(spree.find("{level}"), 7, MIRT_TESTS_DIR "/scenarios/match3/one_move.level");
    std::ofstream(script) << spree << "\nwait 1000000\n";
  }

  ~LongKillTest() override {
    options.game.platform.dataDir = root;
    if (root != onDisk) fs::remove_all(onDisk);
  }

  void RestoreFolder() {
    CloseGame();
    fs::remove_all(folder);
    fs::copy(root / "before", folder, fs::copy_options::recursive);
  }

  void Launch() {
    const auto isLoaded = [] { return IniterOnce::instance->IsProfileLoaded(); };
    EXPECT_TRUE(GetSession().WaitUntil(isLoaded, 30));
  }

  // The diamonds, the DNA and the score that takes the player from level 1, also those that a win
  // still owes: the next launch pays them. And all that a win moves and the diamonds buy.
  std::string Ledger() {
    const auto number = [](const json::Node* node) {
      return node ? platform::As<int>(node->Scalar()).value_or(0) : 0;
    };
    const json::Node owed = *Play("get save.ksRewardOwed").Find("value");
    int dna = number(owed.Find("dna"));
    const json::Node pets = *Play("get save.ksPetsInfo").Find("value");
    for (const json::Node& pet : pets.children) dna += number(pet.Find("dna"));
    const int diamonds =
        number(Play("get save.ksPlayerMoneyYellow").Find("value")) + number(owed.Find("diamonds"));
    long long score = number(Play("get save.ksPlayerScore").Find("value"));
    score += number(owed.Find("score"));
    const int level = number(Play("get save.ksPlayerLevel").Find("value"));
    for (int reached = 2; reached <= level; ++reached) score += tank::ScoreToReach(reached);
    std::string ledger = fmt::format("{} {} {} ", diamonds, dna, score);
    for (const char* name : kLedger)
      ledger += platform::NodeToJson(*Play(fmt::format("get {}", name)).Find("value")) + ' ';
    return ledger;
  }

  const fs::path onDisk = options.game.platform.dataDir;
  const fs::path root = FolderInMemory(onDisk);
  const fs::path folder = root / "game";
  const fs::path script = root / "spree.play";
  std::string spree;
};

TEST_F(LongKillTest, NoPriceIsPaidWithoutItsGoodsAndNoGoodsComeFree) {
  // Before each command of an undisturbed run, and after the last.
  Launch();
  std::vector<std::string> ledgers{Ledger()};
  RestoreFolder();
  for (const std::string_view line : Split(spree, "\n")) {
    Play(line);
    ledgers.push_back(Ledger());
  }
  ASSERT_FALSE(HasFailure());

  Random random;
  for (int round = 0; round < kKills && !HasFailure(); ++round) {
    RestoreFolder();
    const int answers = round % static_cast<int>(ledgers.size());
    {
      Victim victim(folder, script);
      for (int i = 0; i < answers; ++i) ASSERT_THAT(victim.ReadLine(), HasSubstr("\"ok\":true"));
      // As often within a purchase's own frame as some way into the next commands.
      usleep(random.Index(1 << random.Int(kShortestDelayBits, kLongestDelayBits)));
    }

    SCOPED_TRACE(fmt::format("killed after {} commands", answers));
    options.game.platform.outside.isNetworkOn = random.Chance(0.5f);
    testing::internal::CaptureStderr();
    Launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("warning")));
    EXPECT_EQ(platform::Services().GetSaveHealth(), platform::StoreHealth::Sound);
    EXPECT_THAT(std::vector(ledgers.begin() + answers, ledgers.end()), Contains(Ledger()));
    EXPECT_FALSE(GB.is1stLaunch);
  }
}

}  // namespace
}  // namespace mirt
