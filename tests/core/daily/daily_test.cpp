/*
 * Moves a simulated calendar and the player's progress, then checks what the daily code returns,
 * leaves in GB and writes to the store. GetDayPassed counts the days since the saved opening date;
 * CheckShopDaily takes such a count, while CheckMissionsDaily takes a flag for a new day. Missions
 * are compared through their stored statuses, in the order of the stored map.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/daily/daily_shop.h"
#include "core/daily/dates.h"
#include "core/daily/missions.h"
#include "core/persistence/save.h"
#include "core/state/cs_fish.h"
#include "support/profile_test.h"

namespace mirt {
namespace {

using namespace UtilsMirt;
using testing::Each;
using testing::ElementsAre;

class DailyTest : public ProfileTest {
 protected:
  static std::vector<int> StoredStatuses() {
    std::vector<int> statuses;
    for (const auto& [key, status] :
         LoadExisted<OrderedMap<std::string, int>>("ksMissionStatuses")) {
      statuses.push_back(status);
    }
    return statuses;
  }
};

TEST_F(DailyTest, DaysAreCountedInLocalMidnights) {
  struct Case {
    const char* opened;
    LocalTime now;
    int days;
  };
  // Midnights are counted, not spans of 24 hours: one minute across midnight gives 1, nearly a
  // whole day before it gives 0. A clock set back, a date that does not exist and text that is no
  // date give -1.
  for (const auto& [opened, now, days] : std::vector<Case>{
           {"2027-03-03 23:59:00", {2027, 3, 4, 0, 0}, 1},
           {"2027-03-03 00:01:00", {2027, 3, 3, 23, 59}, 0},
           {"2026-12-30 12:00:00", {2027, 1, 2, 1, 0}, 3},
           {"2027-03-03 12:00:00", {2027, 3, 3, 11, 0}, -1},
           {"2027-02-30 12:00:00", {2027, 3, 4, 11, 0}, -1},
           {"yesterday", {2027, 3, 4, 11, 0}, -1},
       }) {
    SCOPED_TRACE(opened);
    SimulateCalendar(FromLocalTime(now));
    Save("ksDateOpen", GB.dateOpen = opened);
    // The call may set the flag, so it is cleared for each case: left true by the first, it would
    // fail the second, which expects false.
    GB.triggerSync = false;
    EXPECT_EQ(GetDayPassed(), days);
    EXPECT_EQ(GB.triggerSync, days != 0);
    EXPECT_EQ(LoadExisted<std::string>("ksDateOpen"),
              days == 0 ? opened : FormatDateTime(CalendarNow()));
    EXPECT_EQ(ToLocalTime(GB.dateNext), (LocalTime{now.year, now.month, now.day + 1, 0, 0, 1}));
    EXPECT_EQ(GetDayPassed(), 0);
  }
}

TEST_F(DailyTest, OnlyANewDayRenewsTheShop) {
  GB.shopFish_IsBought[3] = true;
  GB.shopMoney_ButtonAds_TimesSeen = 10;
  CheckShopDaily(0);
  CheckShopDaily(-1);
  EXPECT_TRUE(GB.shopFish_IsBought[3]);
  CheckShopDaily(1);
  EXPECT_THAT(GB.shopFish_IsBought, Each(false));
  EXPECT_EQ(GB.shopMoney_ButtonAds_TimesSeen, 0);
  EXPECT_EQ(LoadExisted<std::vector<E_FishId>>("ksFishShop"), GB.ARRAY_FISH_SHOP);
}

TEST_F(DailyTest, EveryFishOnOfferHasAPrice) {
  std::vector<std::size_t> kindsByCell;
  for (int cell = 0; cell < CS::QUANTITY_FISH_SHOP; ++cell) {
    std::set<E_FishId> offered;
    // The counts below need every kind to turn up; with 14 equal chances, 500 draws all but rule
    // out missing one.
    for (int draw = 0; draw < 500; ++draw) offered.insert(GetRandomFishShop(cell));
    for (E_FishId fish : offered) EXPECT_GT(CS::DATA_FISH.At(fish)->price_Tank, 0);
    kindsByCell.push_back(offered.size());
  }
  EXPECT_THAT(kindsByCell, ElementsAre(1, 6, 14, 6, 12, 14));
  EXPECT_EQ(ToInt(GetRandomFishShop(6)), -1);
}

TEST_F(DailyTest, MissionsComeAndGoWithProgress) {
  GB.levelMax = E_LevelId::_2_9;
  CheckMissionsDaily(false);
  SetStatusMission(E_MissionId::WinAGameInRushMode, CS::MISSION_STATUS_CLAIM);
  SetStatusMission(E_MissionId::BuyAFishForVirtualTank, CS::MISSION_STATUS_CLAIM);
  EXPECT_THAT(StoredStatuses(), ElementsAre(0, 1, 1, 0, 0, 2, 0, 0));
  EXPECT_EQ(CalculateQuantity_MissionNotifications(), 3);

  GB.levelMax = E_LevelId::_5_9;
  GB.level = 40;
  GB.SAVED_LEVELS.At("45").stars = 2;
  CheckMissionsDaily(false);
  // No new day has come, yet entries 0, 3, 4 and 6 rise from 0 to 1 and entry 2 falls back to 0.
  // The 2 at entry 5 stays.
  EXPECT_THAT(StoredStatuses(), ElementsAre(1, 1, 0, 1, 1, 2, 1, 0));
}

TEST_F(DailyTest, AClaimedMissionStaysClaimedUntilTheNextDay) {
  constexpr E_MissionId kShare = E_MissionId::ShareGameResultOfAnyModeOnSocial;
  GB.levelMax = E_LevelId::_1_3;
  SetStatusMission(kShare, CS::MISSION_STATUS_DONE);
  // A claim after DONE changes nothing, and neither does a check on the same day.
  SetStatusMission(kShare, CS::MISSION_STATUS_CLAIM);
  CheckMissionsDaily(false);
  EXPECT_EQ(StoredStatuses()[1], CS::MISSION_STATUS_DONE);
  CheckMissionsDaily(true);
  EXPECT_EQ(StoredStatuses()[1], CS::MISSION_STATUS_GO);
}

}  // namespace
}  // namespace mirt
