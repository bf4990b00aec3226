#include <algorithm>

#include "playtest/tank_view.h"
#include "support/aquarium_test.h"
#include "tank/level/manager_game.h"

namespace mirt {
namespace {

using playtest::tank::FishSeen;
using playtest::tank::SeeTank;
using playtest::tank::TankView;

// The tank bot knows the game by this view alone, so each look must follow what is drawn.
class TankViewTest : public AquariumTest {
 protected:
  static const FishSeen* Seen(const TankView& view, const Fish& fish) {
    const auto found = std::ranges::find_if(view.fish, [&](const FishSeen& seen) {
      return Distance(seen.place, fish.Position()) < 0.01f;
    });
    return found == view.fish.end() ? nullptr : &*found;
  }

  // Whether the look shows within that many seconds.
  bool ShowsWithin(float seconds, const std::function<bool(const TankView&)>& look) {
    return GetSession().WaitUntil([&] { return look(SeeTank()); }, seconds);
  }
};

TEST_F(TankViewTest, AFishIsFollowedAndLooksPaleAndThenDeadWithoutFood) {
  Fish& fish = StartWith(E_FishId::Goldie, E_FishChildId::Medium);
  const TankView start = SeeTank();
  const FishSeen* first = Seen(start, fish);
  ASSERT_NE(first, nullptr);
  const int id = first->id;
  EXPECT_EQ(first->kind, E_FishId::Goldie);
  EXPECT_EQ(first->size, E_FishChildId::Medium);
  EXPECT_FALSE(first->isGrey);

  // Never fed, it turns pale once it is very hungry, and dies some time after.
  EXPECT_TRUE(ShowsWithin(20, [&](const TankView& view) {
    const FishSeen* seen = Seen(view, fish);
    return seen && seen->id == id && seen->isGrey && !seen->isDead;
  }));
  EXPECT_FALSE(fish.mEntitySaved->isDead);
  EXPECT_TRUE(ShowsWithin(30, [&](const TankView& view) {
    const FishSeen* seen = Seen(view, fish);
    return seen && seen->isDead;
  }));
}

TEST_F(TankViewTest, TheToolbarShowsWhatItSellsAndForHowMuch) {
  Play("start adventure 5\n bot 40");
  const TankView view = SeeTank();
  const auto& first = SlotOf(view, E_ButtonToolBarId::Slot1);
  ASSERT_TRUE(first.isOpen);
  EXPECT_EQ(first.fish, E_FishId::Goldie);
  EXPECT_EQ(first.price, 100);
  EXPECT_EQ(view.money, ManagerGame::instance->mGameSaved->moneyGreen);

  // A price of four figures is set apart, and still read as one number. A locked slot shows its
  // padlock and nothing of what it will sell.
  const auto& second = SlotOf(view, E_ButtonToolBarId::Slot2);
  EXPECT_FALSE(second.isOpen);
  EXPECT_TRUE(second.hasPadlock);
  EXPECT_FALSE(second.fish.has_value());
  ManagerGame::instance->UnlockSlot(E_ButtonToolBarId::Slot2, true);
  GetSession().Step(2);
  const TankView now = SeeTank();
  const auto& opened = SlotOf(now, E_ButtonToolBarId::Slot2);
  EXPECT_EQ(opened.fish, E_FishId::Piranha);
  EXPECT_EQ(opened.price, 1000);
}

TEST_F(TankViewTest, AWaveIsAnnouncedByItsToastAndItsSound) {
  Play("start adventure 5\n wait 2");
  EXPECT_FALSE(SeeTank().isWarning);
  Play("set run.counterTimerBoss -1\n wait 0.5");
  const TankView warned = SeeTank();
  EXPECT_TRUE(warned.isWarning);
  ASSERT_TRUE(warned.warningHeard.has_value());
  EXPECT_LT(*warned.warningHeard, 1);
  EXPECT_TRUE(warned.bosses.empty());

  // The roar comes just before the bosses, which show their full bars as they drop in.
  EXPECT_TRUE(ShowsWithin(10, [](const TankView& view) { return !view.bosses.empty(); }));
  const TankView wave = SeeTank();
  EXPECT_TRUE(wave.roarHeard.has_value());
  EXPECT_FLOAT_EQ(wave.bosses.front().health, 1);
  EXPECT_TRUE(ShowsWithin(10, [](const TankView& view) {
    return !view.bosses.empty() && !view.bosses.front().isArriving;
  }));
}

}  // namespace
}  // namespace mirt
