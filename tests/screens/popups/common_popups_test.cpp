/*
 * Opens popups on a test stage, drives them with simulated taps, keys and advertisement endings,
 * and checks what repeated presses and broken-off advertisements bring. The tests run the stage
 * forward between input and checks, so that a popup has time to open, answer and go.
 */
#include "core/persistence/reward_owed.h"
#include "core/services/manager_ads.h"
#include "core/state/gb.h"
#include "engine/ui/place.h"
#include "screens/popups/popup_alert.h"
#include "screens/popups/popup_input.h"
#include "screens/popups/popup_reward_gems.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

using CommonPopupsTest = StageTest;

TEST_F(CommonPopupsTest, AnAlertActsOnceUnlessItIsToStay) {
  // With willHide the first press is the last that counts, so `runs` ends at 1. Without it both
  // presses count, giving 2, and Cancel is what takes the alert away.
  for (const bool willHide : {true, false}) {
    int runs = 0;
    const Handle<PopupAlert> alert =
        UtilsMirt::ShowPopupAlert({.isConfirm = true,
                                   .actionButtonOk = {MakeOwner(), [&] { ++runs; }},
                                   .willHide = willHide});
    RunFor(0.6f);
    Tap("PopupAlert/Panel/Buttons/ButtonOk");
    Tap("PopupAlert/Panel/Buttons/ButtonOk");
    Tap("PopupAlert/Panel/Buttons/ButtonCancel");
    RunFor(0.5f);
    EXPECT_EQ(runs, willHide ? 1 : 2);
    EXPECT_FALSE(alert);
  }
}

TEST_F(CommonPopupsTest, AnInputHandsOverItsTextOnce) {
  std::vector<std::string> answers;
  const auto keep = [&](const std::string& text) { answers.push_back(text); };
  UtilsMirt::ShowPopupInput({.defaultInput = "Fin", .actionButtonOk = {MakeOwner(), keep}});
  RunFor(0.6f);
  // Typing appends to the default, so "Fin" and "ley" give "Finley"; the second Return must add no
  // answer.
  input::Text("ley");
  input::KeyDown("Return");
  input::KeyDown("Return");
  RunFor(0.5f);
  EXPECT_THAT(answers, testing::ElementsAre("Finley"));
  EXPECT_FALSE(Find("PopupInput"));
}

TEST_F(CommonPopupsTest, ARewardIsDoubledOnlyByAWholeAdvertisement) {
  ManagerAds::InitAds();
  GB.moneyYellow = 0;
  UtilsMirt::OweReward({.diamonds = 500, .isDoubleOffered = true});
  PopupRewardGems& reward = BuildPopupRewardGems(UtilsMirt::ParentOrCanvas(), ui::Centre());
  reward.Award(500);
  // Close comes first and must leave the 500 as it was, which the second pass checks before Reward
  // brings the total to 1000.
  for (const auto script : {platform::AdScript::Close, platform::AdScript::Reward}) {
    EXPECT_EQ(GB.moneyYellow, 500);
    platform::Services().GetOutside().ads = script;
    Step();
    Tap("PopupRewardGems/ButtonDoubleGems");
    RunFor(0.5f);
  }
  EXPECT_EQ(GB.moneyYellow, 1000);
  EXPECT_EQ(reward.textAmountGems->GetText(), "+1000");
  EXPECT_FALSE(reward.goButtonDoubleGems->IsActive());
  EXPECT_EQ(GB.rewardOwed, M_RewardOwed{});
}

}  // namespace
}  // namespace mirt
