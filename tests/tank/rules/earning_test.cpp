/*
 * Checks what score and money do in a running tank, and how a zen tank differs from an adventure.
 * Each test plays both modes in turn, sets the profile GB and the current run by hand, and calls
 * AddScore, Buy or CollectMoney to see which of the two is changed.
 */
#include "core/audio/clips.h"
#include "core/persistence/save.h"
#include "core/state/cs_prices.h"
#include "engine/audio/audio.h"
#include "support/aquarium_test.h"
#include "tank/rules/purse.h"
#include "tank/rules/score.h"
#include "tank/rules/scoring.h"

namespace mirt {
namespace {

using namespace UtilsMirt;

using EarningTest = AquariumTest;

// Score that leaves one short of the next level, as a new player's first level has it.
void NearlyLevelTwo() {
  // The level goes first, because SetLevel puts the score back to 0.
  SetLevel(1);
  GB.score = 40;
}

TEST_F(EarningTest, ScoreRaisesThePlayersLevelInTheTankOnlyOutsideTheAdventure) {
  Play("start zen\nwait 1");
  NearlyLevelTwo();
  // 40 and 15 make 55, past the 50 that level 1 needs, so level 2 starts from 0.
  AddScore(15);
  EXPECT_EQ(GB.level, 2);
  EXPECT_EQ(GB.score, 0);
  EXPECT_EQ(GB.scoreLevelUp, 150);
  EXPECT_EQ(Load("ksPlayerLevel", 0), 2);
  EXPECT_EQ(PlayedSounds().back().sound, acSound_Reward);
  Play("until PopupLevelUp");
  // What goes past the threshold is not carried over, and one call is one level at most.
  AddScore(1000);
  EXPECT_EQ(GB.level, 3);
  EXPECT_EQ(GB.score, 0);

  Play("start adventure 2\nwait 1");
  NearlyLevelTwo();
  AddScore(15);
  EXPECT_EQ(GB.level, 1);
  EXPECT_EQ(GB.score, 55);
  EXPECT_EQ(CurrentRun().scoreStage, 15);

  // A finished run takes no more score.
  CurrentRun().isFinished = true;
  AddScore(15);
  EXPECT_EQ(GB.score, 55);
}

TEST_F(EarningTest, AZenTankIsPaidAndPaysInDiamondsAtOnce) {
  Play("start zen\nwait 1");
  GB.moneyYellow = 150;
  CurrentRun().moneyGreen = 1000;
  // A refused price takes nothing: 150 diamonds do not cover 200, and the next purchase still
  // finds them whole.
  EXPECT_FALSE(Buy(200, false));
  EXPECT_TRUE(Buy(100, false));
  EXPECT_EQ(GB.moneyYellow, 50);
  EXPECT_EQ(CurrentRun().moneyGreen, 1000);
  CollectMoney(E_MoneyId::Coin1);
  const int diamonds = 50 + CS::MONEY_VALUE_TANK.At(E_MoneyId::Coin1);
  EXPECT_EQ(GB.moneyYellow, diamonds);
  EXPECT_EQ(Load("ksPlayerMoneyYellow", 0), diamonds);

  Play("start adventure 2\nwait 1");
  const int before = GB.moneyYellow;
  CurrentRun().moneyGreen = 200;
  // A price equal to the whole purse is accepted and leaves 0.
  EXPECT_TRUE(Buy(200, false));
  EXPECT_EQ(CurrentRun().moneyGreen, 0);
  EXPECT_FALSE(Buy(1, false));
  CollectMoney(E_MoneyId::Coin1);
  EXPECT_EQ(CurrentRun().moneyGreen, CS::MONEY_VALUE.At(E_MoneyId::Coin1));
  EXPECT_EQ(GB.moneyYellow, before);
}

}  // namespace
}  // namespace mirt
