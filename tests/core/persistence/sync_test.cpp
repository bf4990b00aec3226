/*
 * Plays one player's saves on two simulated devices that share a cloud folder, and checks which
 * level and which counters survive each order of launches, saves and lost connections. Launch
 * restarts a device and runs start-up in the order the loads depend on: SyncData(true), a poll,
 * LoadChecksums, then the keys. Reach saves a level and asks for a synchronisation, and Settle
 * polls until it is through. All of them work on the one global GB, so a test changes devices by
 * launching the other.
 */
#include "core/persistence/sync.h"

#include <gtest/gtest.h>

#include "core/persistence/save.h"
#include "core/state/cs_keys.h"
#include "core/state/gb.h"
#include "platform/cloud.h"
#include "support/test_platform.h"

namespace mirt::UtilsMirt {
namespace {

constexpr bool kOffline = false;
constexpr const char* kLevel = CS::KEYSAVED_PLAYER_LEVEL;

// Two devices of one player, who plays on one at a time.
class SyncTest : public testing::Test {
 protected:
  SyncTest() {
    // GB is global and outlives a test, so it is emptied here and again in the destructor;
    // otherwise the counters of one test would leak into the next.
    GB = {};
    home.RestartWithSettings(R"({"playerName": "Ann"})");
    away.RestartWithSettings(R"({"playerName": "Ann"})");
  }
  ~SyncTest() override { GB = {}; }

  // Start-up, cut down to one key. Gives the player's level.
  static int Launch(TestPlatform& device, bool isOnline = true) {
    device.Restart();
    device->GetOutside().isNetworkOn = isOnline;
    GB = {};
    GB.IsAvailableInternet = IsAvailableInternet();
    SyncData(true);
    device->Poll();
    LoadChecksums();
    // The flag also arrives with a fetched profile. A fresh device that finds one in the cloud
    // skips this branch and takes its level; one that finds nothing starts at level 1 and returns
    // before the check for a lost profile.
    if (LoadBool(CS::KEYSAVED_IS_1ST_PLAY, true)) {
      SaveBool(CS::KEYSAVED_IS_1ST_PLAY, false);
      SaveString(CS::KEYSAVED_GAMESAVED_ADVENTURE, "{}");
      SaveInt(kLevel, 1);
      return 1;
    }
    // Set before the two loads and ended after them, so that both run in push mode when the cloud
    // has lost the profile.
    GB.isPushingDataToCloud = IsCloudProfileLost();
    LoadString(CS::KEYSAVED_GAMESAVED_ADVENTURE, "");
    const int level = LoadInt(kLevel, 1);
    if (GB.isPushingDataToCloud) EndPushMode();
    Settle();
    return level;
  }

  // A synchronisation fetches in one frame and uploads in the next.
  static void Sync() {
    GB.triggerSync = true;
    SyncData(false);
    Settle();
  }

  static void Settle() {
    for (int frame = 0; frame < 2; ++frame) platform::Services().Poll();
  }

  static void Reach(int level) {
    SaveInt(kLevel, level);
    Sync();
  }

  static std::pair<int, int> Counters() { return {GB.checksumLocal, GB.checksumCloud}; }

  TempFolder cloud;
  TestPlatform home{cloud.Path()};
  TestPlatform away{cloud.Path()};
};

TEST_F(SyncTest, TheFirstCallIsAnsweredLaterEvenOffline) {
  home.Restart();
  home->GetOutside().isNetworkOn = kOffline;
  Tracked owner;
  std::vector<bool> notices;
  home->GetCloud().onSynchronized.Connect(owner, [&](bool isOk) { notices.push_back(isOk); });
  SyncData(true);
  EXPECT_TRUE(notices.empty());
  home->Poll();
  // The second poll shows that the answer is given once and not repeated.
  home->Poll();
  EXPECT_EQ(notices, std::vector{false});
}

TEST_F(SyncTest, ProgressFollowsThePlayerBetweenDevices) {
  Launch(home);
  Reach(4);
  // triggerSync is not raised here, so this call uploads nothing and the counters stay at the 1
  // that Reach(4) gave them.
  SyncData(false);
  Settle();
  EXPECT_EQ(Counters(), std::pair(1, 1));
  EXPECT_EQ(Launch(away), 4);
  Reach(6);
  EXPECT_EQ(Launch(home), 6);
  // Home never saved a 6 itself: offline it reads the copy that the launch before brought down.
  EXPECT_EQ(Launch(home, kOffline), 6);
}

TEST_F(SyncTest, WhatIsSavedWhileASynchronisationRunsGoesUpAfterItAlsoAsTheGameCloses) {
  Launch(home);
  SaveInt(kLevel, 4);
  GB.triggerSync = true;
  SyncData(false);
  home->Poll();  // Fetched: the upload of level 4 is under way.
  SaveInt(kLevel, 5);
  GB.triggerSync = true;
  SyncData(false);
  // No poll comes between the second request and the closing, so level 5 can only go up as part of
  // Close.
  home.Close();
  EXPECT_EQ(Launch(away), 5);
  // Two uploads, 4 and then 5, make the cloud's 2. Away has uploaded nothing, hence its 0.
  EXPECT_EQ(Counters(), std::pair(0, 2));
}

TEST_F(SyncTest, OfflinePlayRunsAheadAndGoesUpWithTheNextSynchronisation) {
  Launch(home);
  Reach(2);
  Launch(home, kOffline);
  for (const int level : {3, 4, 5}) Reach(level);
  // Reach(2) left the local counter at 1 and three offline requests add 3. The cloud's counter
  // reads 0 because nothing was fetched.
  EXPECT_EQ(Counters(), std::pair(4, 0));

  EXPECT_EQ(Launch(home), 5);
  Sync();
  // The cloud stood at 1 after Reach(2) and one upload makes it 2. The local counter comes down
  // from 4 to match.
  EXPECT_EQ(Counters(), std::pair(2, 2));
  EXPECT_EQ(Launch(away), 5);
}

TEST_F(SyncTest, ComingOnlineAfterAnOfflineStartNeverLowersTheCloudsCounter) {
  Launch(home);
  Reach(2);
  Launch(away);
  for (const int level : {3, 4, 5}) Reach(level);
  Launch(home, kOffline);
  home->GetOutside().isNetworkOn = true;
  Reach(6);
  // Away left the cloud at 4, so the next upload is 5. Counting on from home's own 1 would give 2,
  // less than away already holds.
  EXPECT_EQ(Counters(), std::pair(5, 5));
  EXPECT_EQ(Launch(away), 6);
}

TEST_F(SyncTest, AFreshInstallStartedOfflineUploadsNothingAndThenTakesTheProfile) {
  Launch(home);
  Reach(30);
  EXPECT_EQ(Launch(away, kOffline), 1);
  for (const int level : {2, 3, 4}) Reach(level);
  away->GetOutside().isNetworkOn = true;
  Reach(5);
  Reach(6);

  // Going online in mid-run does not join the two profiles, so levels 2 to 6 never go up and the
  // next launch replaces them with the cloud's 30.
  EXPECT_EQ(Launch(away), 30);
  Sync();
  EXPECT_EQ(Launch(home), 30);
  EXPECT_EQ(Counters(), std::pair(1, 2));
}

TEST_F(SyncTest, WritesThatNeverWentUpLastUntilAnotherDeviceOvertakesThem) {
  Launch(home);
  Reach(2);
  Launch(away);
  // Saved without a synchronisation, so level 3 exists on away alone. It holds until home's
  // Reach(9) puts something newer in the cloud.
  SaveInt(kLevel, 3);
  EXPECT_EQ(Launch(away), 3);
  Launch(home);
  Reach(9);
  EXPECT_EQ(Launch(away), 9);
}

TEST_F(SyncTest, ALostOrDamagedCloudProfileIsPushedAgainWhole) {
  Launch(home);
  // Launch never loads this key, so it reaches the fresh device only if the push sends the whole
  // store and not just what start-up reads.
  SaveInt("not loaded at start-up", 8);
  for (const bool isDamaged : {false, true}) {
    Reach(5);
    SaveString(CS::KEYSAVED_GAMESAVED_ADVENTURE, "{ }");
    std::filesystem::remove(cloud.Path("profile-Ann.json"));
    // The second round leaves a JSON text cut off in the middle of a key, where the first leaves
    // no file at all.
    if (isDamaged) cloud.Write("profile-Ann.json", R"({"$id":"1","ksPlay)");

    EXPECT_EQ(Launch(home), 5);
    EXPECT_EQ(GB.checksumLocal, GB.checksumCloud);
    TestPlatform fresh(cloud.Path());
    fresh.RestartWithSettings(R"({"playerName": "Ann"})");
    EXPECT_EQ(Launch(fresh), 5);
    EXPECT_EQ(LoadInt("not loaded at start-up", 0), 8);
    Launch(home);
  }
  EXPECT_TRUE(std::filesystem::exists(cloud.Path("profile-Ann.json.damaged-1")));
  EXPECT_FALSE(TakeLoggedErrors().empty());
}

TEST_F(SyncTest, AProfileThatCannotBeReadMakesAnOfflineStart) {
  Launch(home);
  Reach(5);
  std::filesystem::remove(cloud.Path("profile-Ann.json"));
  // A directory under the profile's name exists but cannot be read as a file. It must not pass for
  // a lost profile; the game starts as if offline, although the network is on.
  std::filesystem::create_directory(cloud.Path("profile-Ann.json"));
  EXPECT_EQ(Launch(home), 5);
  EXPECT_FALSE(GB.IsAvailableInternet);
}

}  // namespace
}  // namespace mirt::UtilsMirt
