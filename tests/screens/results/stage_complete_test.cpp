/*
 * Plays levels to a win and checks what the results screens pay, save and show. Scripts of
 * playtest commands press the buttons, while C++ sets up the run and reads the state behind it.
 * The purse is emptied before a payment under test, so that its final balance is exactly what was
 * paid, and that balance is compared both in memory and in the save.
 */
#include <fmt/core.h>

#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "core/state/table_records.h"
#include "screens/hud/live_run.h"
#include "screens/results/result_rules.h"
#include "support/play_test.h"
#include "tank/rules/score.h"
#include "tank/rules/scoring.h"

namespace mirt {
namespace {

class StageCompleteTest : public PlayTest {
 protected:
  // Ends on the level-complete screen, with its buttons out and no diamonds in the purse.
  void Win(int level, int score = 0) {
    Play(fmt::format("start adventure {}", level));
    UtilsMirt::AddScore(score);
    LiveRun().quantityBossDestroyed = LiveRun().quantityBoss;
    ManagerGame::instance->WinAdventure();
    // The purse is emptied last, so what ButtonCollect paid stays out of later sums.
    Play(R"(wait-press ButtonCollect
            until ButtonClaim
            wait 2
            set GB.moneyYellow 0)");
  }

  // Changes the row of the level that is running, so it comes after the start and before the win.
  static void FillChest(int diamonds) {
    M_LevelData& row = *ManagerGame::instance->levelData;
    row.rewardPetId = E_PetId::None;
    row.rewardMoneyId = E_MoneyId::Gem1;
    row.rewardQuantity = diamonds;
  }

  // DNA is summed over all pets, so the check holds whichever of them received it.
  void ExpectPaid(int diamonds, int dna) {
    Play(fmt::format("expect GB.moneyYellow {0}\nexpect save.ksPlayerMoneyYellow {0}", diamonds));
    int allDna = 0;
    for (const auto& [pet, info] : GB.PETS_INFO) allDna += info.dna;
    EXPECT_EQ(allDna, dna);
  }
};

TEST_F(StageCompleteTest, TheChestPaysOnceAtThePress) {
  Play("start adventure 2");
  FillChest(30);
  ManagerGame::instance->WinAdventure();
  // The save must hold the 30 right after the press, before the wait for StageComplete.
  Play(R"(set GB.moneyYellow 0
          wait-press ButtonCollect
          expect text.Diamond/Quantity "x30"
          press ButtonCollect
          expect save.ksPlayerMoneyYellow 30
          until StageComplete
          expect GB.moneyYellow 30
          expect GB.winsMirt 1)");
}

TEST_F(StageCompleteTest, APlainClaimPaysOnceAndThenShowsTheInterstitialThatIsDue) {
  Win(9);
  // The advertisement would succeed, so a late ButtonClaimAds that still counted would show as 260
  // instead of 130.
  Play(R"(ads reward
          set GB.winsMirt 3
          press ButtonClaim
          press ButtonClaim
          press ButtonClaimAds
          until-gone StageComplete
          expect services has {"action":"show","detail":"interstitial"})");
  ExpectPaid(130, 6);
}

TEST_F(StageCompleteTest, AnAdvertisementDoublesTheRewardsOnlyWhenItIsWatchedToItsEnd) {
  Win(9);
  // None of these endings may pay: the purse is still 0 after four seconds, and the button must
  // work again afterwards.
  for (const char* ending : {"close", "fail", "none"}) {
    Play(fmt::format("ads {}\npress ButtonClaimAds\nwait 4\nexpect GB.moneyYellow 0", ending));
    Play("ads reward");
  }
  Play(R"(press ButtonClaimAds
          until Badge2X
          press ButtonClaim
          press ButtonClaimAds
          until-gone StageComplete)");
  // Twice the plain claim of 130 diamonds and 6 DNA; the presses after the badge add nothing.
  ExpectPaid(260, 12);
}

class ClosingAfterAWinTest : public StageCompleteTest,
                             public testing::WithParamInterface<const char*> {};

TEST_P(ClosingAfterAWinTest, PaysEverythingOnce) {
  // The purse is emptied before the win here, so the chest's 30 counts as well as the claim's 130,
  // 160 in all. The game may close before either button is pressed, and the next Play launches it
  // again on the same profile.
  Play("start adventure 9\nset GB.moneyYellow 0");
  FillChest(30);
  UtilsMirt::AddScore(530);
  LiveRun().quantityBossDestroyed = LiveRun().quantityBoss;
  ManagerGame::instance->WinAdventure();
  Play(GetParam());
  CloseGame();
  // 530 less 50, 150 and 300 leaves 30 at level 4.
  Play(R"(until MainMenu
          expect GB.level 4
          expect GB.score 30
          expect GB.scoreTotal 530)");
  ExpectPaid(30 + 130, 6);
}

constexpr const char* kMomentsAfterAWin[] = {
    "wait 1",
    "wait-press ButtonCollect",
    "wait-press ButtonCollect\nwait 4.5",  // in the middle of the count
    "wait-press ButtonCollect\nuntil ButtonClaim",
    "wait-press ButtonCollect\nwait-press ButtonClaim\nwait 0.2",
    "wait-press ButtonCollect\nwait-press ButtonClaim\nwait 1",
};
// Cases are named by index, since GoogleTest allows no spaces or line breaks in a test name.
INSTANTIATE_TEST_SUITE_P(AtAnyMoment, ClosingAfterAWinTest, testing::ValuesIn(kMomentsAfterAWin),
                         [](const auto& moment) { return std::to_string(moment.index); });

TEST_F(StageCompleteTest, TheScoreIsAddedOnceAcrossSeveralLevelUps) {
  Win(2, 530);
  // The first three levels take 50, 150 and 300.
  Play(R"(expect save.ksPlayerLevel 4
          expect save.ksPlayerScore 30
          expect save.ksPlayerScoreTotal 530
          expect text.BarLevel/Slider/Text "30/500"
          expect shows.Dna false)");
  EXPECT_THAT(ShareTextsOfWin(LiveRun().levelIdSaved).sheet, testing::HasSubstr("level _1_2!"));

  // At level 300 even twice the score of a level must not raise it further.
  UtilsMirt::SetLevel(300);
  UtilsMirt::AddScoreWithLevelUps(2 * GB.scoreLevelUp, true);
  EXPECT_EQ(GB.level, 300);
}

TEST_F(StageCompleteTest, ARushPaysAShareOfItsCoinsAndOpensTheNextScene) {
  Play("start rush 1\nset run.moneyGreen 12345\nset GB.moneyYellow 0");
  const int reward = RushReward(ManagerGame::instance->levelData->percentRewardRush, 12345);
  // With a share of nothing, the payment check at the end would prove nothing.
  ASSERT_GE(reward, 10);
  ManagerGame::instance->FinishRush();
  Play(R"(wait-press ButtonClaim
          until MainMenu
          expect save.ksQuantityRushTankMax 2
          expect services has {"action":"store-review"})");
  ExpectPaid(reward, 0);
}

TEST_F(StageCompleteTest, AComposerFulfilsTheShareMissionOnlyWhenItIsDone) {
  Win(9);
  // A reference, so that each check reads the status as it is by then.
  const int& status = GB.missionStatuses[KeyOf(E_MissionId::ShareGameResultOfAnyModeOnSocial)];
  Play(R"(press ButtonTwitter
          wait-press ButtonCancel
          wait-press ButtonOk
          until-gone PopupAlert)");
  EXPECT_NE(status, CS::MISSION_STATUS_CLAIM);
  Play("press ButtonTwitter\nwait-press ButtonCopy\nwait-press ButtonCancel\nwait 2");
  EXPECT_EQ(status, CS::MISSION_STATUS_CLAIM);
}

TEST_F(StageCompleteTest, InterstitialsFollowTheWinCadence) {
  Play("start menu");
  const auto due = [](E_Mode mode, int start) {
    GB.modeGame = mode;
    GB.FREQUENCY_ADS_INTERSTITIAL_WIN_START = start;
    std::vector<int> wins;
    // The count of wins is itself the loop variable, since the rule takes no argument.
    for (GB.winsMirt = 1; GB.winsMirt <= 8; ++GB.winsMirt) {
      if (IsInterstitialDueAfterWin()) wins.push_back(GB.winsMirt);
    }
    return wins;
  };
  EXPECT_THAT(due(E_Mode::Adventure, 3), testing::ElementsAre(3, 4, 8));
  EXPECT_THAT(due(E_Mode::Rush, 3), testing::ElementsAre(2, 4, 6, 8));
  EXPECT_THAT(due(E_Mode::Rush, 1), testing::IsEmpty());
}

}  // namespace
}  // namespace mirt
