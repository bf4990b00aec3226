#include "screens/hud/hud.h"

#include <fmt/core.h>

#include "core/state/gb.h"
#include "core/state/table_records.h"
#include "core/ui/toast.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/guide_gun.h"
#include "screens/hud/live_run.h"
#include "support/play_test.h"
#include "tank/level/slot_rules.h"

namespace mirt {
namespace {

using HudTest = PlayTest;

TEST_F(HudTest, TheGunChoiceSellsOneGunForAFifthInDiamonds) {
  Play("start adventure 5\nset run.moneyGreen 99999\nset GB.moneyYellow 5000");
  ManagerGame::instance->UnlockSlot(E_ButtonToolBarId::Slot6);
  Play(R"(wait-press Slot6
          press Slot6
          press Slot6
          wait-press ButtonDiamonds
          press ButtonDiamonds
          until-gone ButtonsBuyGun
          expect run.gunId 3)");
  EXPECT_EQ(GB.moneyYellow, 5000 - ManagerGame::instance->levelData->priceGun / 5);
}

TEST_F(HudTest, ASlotHintThatIsTakenOverKeepsItsOwnTime) {
  Play("start adventure 2");
  GuideGun& guide = *FindInScene<GuideGun>();
  guide.ShowGuideChest(false, "First", 3, 1);
  guide.ShowGuideChest(false, "Second", 4, 3);
  guide.HideGuideChest(3);
  Play(R"(wait 2
          expect text.GuideSlot/Words/Text "Second"
          until-gone GuideSlot 2)");
}

// A fish bought while its hint still grows in takes the hint away at once, not shrinking from a
// size too small to read.
TEST_F(HudTest, AHintTakenAwayWhileItGrowsDoesNotFlashBySmall) {
  Play(R"(start adventure 1
          wait-press PopupMoneyFirst/ButtonOk
          press PopupMoneyFirst/ButtonOk
          until-gone PopupMoneyFirst
          set run.moneyGreen 99999)");
  ManagerGame& game = *ManagerGame::instance;
  game.UnlockSlot(kSlotFirstFish, true);
  Play("wait 1");
  game.ShowGuideSlot1();
  GuideGun& guide = *FindInScene<GuideGun>();
  // The 40 pixels of its words are under 28 here.
  Play("wait 0.03");
  ASSERT_LT(guide.goGuideChest->Scale().x, 0.7f);
  Play("press Slot1\nwait 0.05");
  EXPECT_FALSE(guide.goGuideChest->IsActiveSelf());

  // Once it has been read, it shrinks away.
  guide.ShowGuideChest(true, "Read", ToInt(kSlotFirstFish), 5);
  Play("wait 1");
  guide.HideGuideChest(ToInt(kSlotFirstFish));
  Play("wait 0.1");
  EXPECT_TRUE(guide.goGuideChest->IsActiveSelf());
  Play("wait 1");
  EXPECT_FALSE(guide.goGuideChest->IsActiveSelf());
}

// The chest is the lowest slot, and at its peak a pulse about its centre would carry its price
// off the bottom of the screen.
TEST_F(HudTest, APulsingSlotStaysOnTheScreen) {
  for (const int level : {1, 2}) {
    SCOPED_TRACE(fmt::format("level {}", level));
    Play(fmt::format("start adventure {}\nset run.moneyGreen 99999", level));
    ManagerGame& game = *ManagerGame::instance;
    game.UnlockSlot(E_ButtonToolBarId::Slot7, true);
    game.UnlockSlot(E_ButtonToolBarId::Slot2, true);
    Play("wait 8");
    const Box chest = ScreenBoxOf("Slot7");
    game.NotifyBuyingSlot7();
    game.NotifyBuyingSlot2();
    Play("wait 0.4");
    const Box screen{{}, ScreenSize()};
    for (const char* piece : {"Slot7/Tag", "Slot7/Bubble", "Slot2/Tag", "Slot2/Bubble"}) {
      const Box box = ScreenBoxOf(piece);
      EXPECT_TRUE(Intersection(box, screen) == box) << fmt::format(
          "{} spans ({}, {}) to ({}, {})", piece, box.min.x, box.min.y, box.max.x, box.max.y);
    }
    // Back where it was, with the pivot at the centre that the guides point at.
    Play("wait 4");
    const Box after = ScreenBoxOf("Slot7");
    for (const auto& [now, then] : {std::pair{after.min, chest.min}, {after.max, chest.max}}) {
      EXPECT_NEAR(now.x, then.x, 0.01f);
      EXPECT_NEAR(now.y, then.y, 0.01f);
    }
    EXPECT_EQ(game.Slot(E_ButtonToolBarId::Slot7).Object().GetRect().GetPlacement().pivot,
              Vec2(0.5f, 0.5f));
  }
}

// A pulse moves the slot's pivot towards an edge, and a hint shown meanwhile pointed at the pivot,
// below the chest.
TEST_F(HudTest, AHintShownWhileItsSlotPulsesPointsAtTheSlotsMiddle) {
  Play("start adventure 1\nset run.moneyGreen 99999");
  ManagerGame& game = *ManagerGame::instance;
  game.UnlockSlot(E_ButtonToolBarId::Slot7, true);
  Play("wait 8");
  const SceneObject& chest = game.Slot(E_ButtonToolBarId::Slot7).Object();
  const Vec2 middle = chest.ToWorld().Point(chest.FindRect()->LocalBox().Centre());
  game.NotifyBuyingSlot7();
  Play("step 1");
  ASSERT_NE(chest.FindRect()->GetPlacement().pivot, Vec2(0.5f, 0.5f));
  GuideGun& guide = *FindInScene<GuideGun>();
  guide.ShowGuideChest(false, "Chest", ToInt(E_ButtonToolBarId::Slot7), 5);
  EXPECT_NEAR(guide.goGuideChest->Position().x, middle.x, 2);
  EXPECT_NEAR(guide.goGuideChest->Position().y, middle.y, 2);
}

// The chest's hint sat on the band along the bottom where the tips of play type themselves out.
TEST_F(HudTest, TheChestsHintKeepsClearOfTheTipsAlongTheBottom) {
  Play("start adventure 2");
  ManagerGame& game = *ManagerGame::instance;
  game.UnlockSlot(E_ButtonToolBarId::Slot7, true);
  Play("wait 2");
  game.ShowGuideChest();
  UtilsMirt::ShowToastGameplay("Tap the coin to collect it before it sinks", 10);
  Play("wait 1");
  const Box words = ScreenBoxOf("GuideSlot/Words");
  const Box tip = ScreenBoxOf("ToastGameplay/Glass");
  EXPECT_FALSE(words.Overlaps(tip))
      << fmt::format("the words end at {}, the tip at {}", words.min.y, tip.max.y);
  // The hand still points at the chest.
  const Box chest = ScreenBoxOf("Slot7");
  EXPECT_NEAR(ScreenBoxOf("GuideSlot/Hand").Centre().y, chest.Centre().y, chest.Size().y / 2);
}

// The rush countdown kept the size of an adventure's title, which only the result screen changed.
TEST_F(HudTest, ARushCountdownIsSmallerThanALevelTitleAndHigher) {
  const auto title = [this](std::string_view mode) {
    Play(fmt::format("start {} 2\nwait 1", mode));
    const Text& text = *ManagerGame::instance->hud->textLevelName;
    return std::pair{text.Style().size, text.Object().GetRect().AnchoredPosition().y};
  };
  const auto [levelSize, levelHeight] = title("adventure");
  const auto [rushSize, rushHeight] = title("rush");
  EXPECT_EQ(levelSize, 56);
  EXPECT_EQ(rushSize, 50);
  EXPECT_EQ(rushHeight, levelHeight + 16);
}

TEST_F(HudTest, TheFailedScreenStaysUsableUntilAnAdvertisementIsWatchedToItsEnd) {
  Play("start rush 1");
  ManagerGame::instance->ShowStageFailed();
  Play(R"(ads close
          wait-press ButtonContinue
          wait 2
          expect run.isFinished true
          ads reward
          press ButtonFreeFish
          until-gone StageFailed
          expect run.isFinished false)");

  ManagerGame::instance->ShowStageFailed();
  Play(R"(wait-press StageFailed/Content/Buttons/ButtonQuit
          until-gone StageFailed
          expect GB.lossesMirt 2
          expect services has {"action":"show","detail":"interstitial"})");
}

}  // namespace
}  // namespace mirt
