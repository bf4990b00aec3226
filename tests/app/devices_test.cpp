/*
 * Checks how one profile travels between two devices through the cloud, and what happens when the
 * cloud is offline, empty, slow or hanging. A device is a data folder: Launch closes the running
 * game, points the options at a folder and starts again. Most of the tests begin with BeginAtHome,
 * which leaves 500 diamonds and level 12 at home and in the cloud. They then launch either device
 * and compare GB with what should have come across.
 */
#include <fstream>

#include "core/persistence/save.h"
#include "core/persistence/stored_keys.h"
#include "core/persistence/sync.h"
#include "core/startup/initer_once.h"
#include "core/state/gb.h"
#include "engine/base/files.h"
#include "platform/cloud.h"
#include "support/hanging_file.h"
#include "support/play_test.h"
#include "support/test_platform.h"

namespace mirt {
namespace {

// Two devices that share a cloud folder, switched on one at a time.
class DevicesTest : public PlayTest {
 protected:
  enum Network { kOffline, kOnline };

  DevicesTest() { options.game.platform.cloudDir = cloud.Path(); }
  // The game must close while the temporary folders still exist, as members are destroyed after
  // this body. The data folder then goes back to the one the fixture was given.
  ~DevicesTest() override {
    CloseGame();
    options.game.platform.dataDir = home;
  }

  void Launch(const std::string& device, Network network = kOnline) {
    // The options may change only between games, so the running one ends first.
    CloseGame();
    options.game.platform.dataDir = device;
    options.game.platform.outside.isNetworkOn = network == kOnline;
    Play("step 5");
  }

  void Earn(int diamonds) {
    // This sets the balance rather than adding to it, so each test can recognise an amount by its
    // number.
    GB.moneyYellow = diamonds;
    SaveField(GB.moneyYellow);
    GB.triggerSync = true;
    UtilsMirt::SyncData(false);
    Play("step");
  }

  void BeginAtHome() {
    Launch(home);
    Play("start menu 12");
    Earn(500);
  }

  void WipeCloud() {
    // The game is closed first so that it can't write to the folder while it is replaced. The new
    // empty folder stands for a cloud that works but holds no profile.
    CloseGame();
    std::filesystem::remove_all(cloud.Path());
    std::filesystem::create_directory(cloud.Path());
  }

  TempFolder cloud;
  TempFolder second;
  // Copied before any Launch changes the option, so it keeps naming the first device.
  const std::string home = options.game.platform.dataDir;
  const std::string away = second.Path();
};

TEST_F(DevicesTest, ASecondDeviceTakesTheProfileAndAsksNothing) {
  BeginAtHome();
  Launch(away);
  EXPECT_FALSE(GB.is1stLaunch);
  EXPECT_EQ(ToInt(GB.levelMax), 12);
  EXPECT_EQ(GB.moneyYellow, 500);
  Play("until MainMenu 6");
  Earn(600);

  // The way back is checked too: home still holds 500 on disk and must take the newer 600.
  Launch(home);
  EXPECT_EQ(GB.moneyYellow, 600);
}

TEST_F(DevicesTest, KeysThatStartUpDoesNotLoadComeAlongToo) {
  BeginAtHome();
  UtilsMirt::SaveInt("Level.001.StarsCount", 3);
  Earn(501);

  Launch(away);
  // Saving and syncing on the second device must not drop a key that its start-up never loaded.
  Earn(502);
  EXPECT_EQ(UtilsMirt::LoadInt("Level.001.StarsCount", 0), 3);
}

TEST_F(DevicesTest, OfflinePlayIsKeptAndGoesUpLater) {
  BeginAtHome();
  Launch(home, kOffline);
  EXPECT_EQ(GB.checksumCloud, 0);
  Earn(700);

  Launch(home);
  EXPECT_EQ(GB.moneyYellow, 700);
  // The launch keeps the offline amount without uploading it, so the local checksum is ahead until
  // the next sync evens them.
  EXPECT_GT(GB.checksumLocal, GB.checksumCloud);
  Earn(701);
  EXPECT_EQ(GB.checksumLocal, GB.checksumCloud);

  Launch(away);
  EXPECT_EQ(GB.moneyYellow, 701);
}

TEST_F(DevicesTest, AFreshInstallStartedOfflineNeverReplacesTheProfile) {
  BeginAtHome();
  Launch(away, kOffline);
  EXPECT_TRUE(GB.is1stLaunch);
  Play("start menu");
  // Many saves on the new install must not make it look more advanced than the real profile. The
  // ninth comes with the network back, when an upload would be possible.
  for (int diamonds = 1; diamonds < 9; ++diamonds) Earn(diamonds);
  Play("network on");
  Earn(9);

  // Both devices must end with the old profile, so the new install gives up its own.
  for (const std::string& device : {home, away}) {
    Launch(device);
    EXPECT_EQ(GB.moneyYellow, 500);
    EXPECT_EQ(ToInt(GB.levelMax), 12);
  }
}

TEST_F(DevicesTest, AProfileThatTheCloudHasLostIsPushedAgain) {
  BeginAtHome();
  WipeCloud();
  Launch(home);
  EXPECT_FALSE(GB.isErrorLoadingGame);
  EXPECT_FALSE(GB.isPushingDataToCloud);
  // Equal checksums right after the launch show that the push is already done, with no further
  // save needed.
  EXPECT_EQ(GB.checksumLocal, GB.checksumCloud);

  Launch(away);
  EXPECT_EQ(GB.moneyYellow, 500);
  Play("until MainMenu 6");
}

TEST_F(DevicesTest, AProfileThatIsLostEverywhereStartsOver) {
  BeginAtHome();
  // A stored player level of 0 spoils the local profile, so with the cloud wiped neither side has
  // one to offer.
  Play("set save.ksPlayerLevel 0");
  WipeCloud();
  Launch(home);
  EXPECT_TRUE(GB.isErrorLoadingGame);
  EXPECT_TRUE(GB.is1stLaunch);
  EXPECT_EQ(GB.launchTimes, 0);
  EXPECT_EQ(GB.checksumLocal, 0);
  EXPECT_EQ(ToInt(GB.levelMax), 1);

  // The error belongs to one launch; the next is an ordinary first start.
  Launch(home);
  EXPECT_FALSE(GB.isErrorLoadingGame);
  Play("until PopupLanguage");
}

TEST_F(DevicesTest, OnlyTheFirstNoticeOfALaunchLoadsTheProfile) {
  BeginAtHome();
  // The amount is changed in memory without saving, so a second load would show by bringing back
  // 500.
  GB.moneyYellow = 1;
  platform::Services().GetCloud().Fetch();
  Play("step 2");
  EXPECT_EQ(GB.moneyYellow, 1);
  EXPECT_EQ(GB.launchTimes, 1);
}

TEST_F(DevicesTest, ACloudThatNeverAnswersMakesAnOfflineStart) {
  BeginAtHome();
  GetSession().Relaunch();
  // With the handlers gone, no answer from the cloud reaches the game, which leaves the time limit
  // as the way on.
  platform::Services().GetCloud().onSynchronized.DisconnectAll();
  // Just short of the limit the profile must still be waiting, or a slow cloud would be given up
  // too early.
  GetSession().Wait(IniterOnce::kCloudPatience - 1);
  EXPECT_FALSE(IniterOnce::instance->IsProfileLoaded());
  Play("until MainMenu");
  EXPECT_FALSE(GB.IsAvailableInternet);
  EXPECT_EQ(GB.moneyYellow, 500);
}

TEST_F(DevicesTest, AHangingCloudFolderMakesAnOfflineStartAndLetsTheGameClose) {
  for (const std::string& device : {home, away}) {
    // Both devices get the same player name before the first launch, as the name is part of the
    // cloud file's name.
    std::ofstream(device + "/settings.json") << R"({"playerName": "Ann"})";
  }
  BeginAtHome();
  CloseGame();
  const std::string uploaded = *ReadFile(cloud.Path("profile-Ann.json"));
  // The real file makes room for one that hangs when used; its content was kept to be given as the
  // answer later.
  std::filesystem::remove(cloud.Path("profile-Ann.json"));
  HangingFile profile(cloud.Path("profile-Ann.json"));

  Launch(home);
  Play(R"(until MainMenu 20
          expect GB.IsAvailableInternet false
          expect GB.moneyYellow 500
          adventure 12)");
  // Winning level 12 while the folder hangs gives progress that exists on this device alone.
  EXPECT_EQ(ToInt(GB.levelMax), 13);
  const auto closing = std::chrono::steady_clock::now();
  CloseGame();
  const std::chrono::duration<double> closed = std::chrono::steady_clock::now() - closing;
  // Closing must not wait for the hanging file.
  EXPECT_LT(closed.count(), 1);
  RecordProperty("closing_seconds", std::to_string(closed.count()));

  // The offline progress goes up once the folder answers again.
  profile.Answer(uploaded);
  Launch(home);
  EXPECT_TRUE(GB.IsAvailableInternet);
  // The new amount and the level won offline go up together, and the other device must receive
  // both.
  Earn(800);
  Launch(away);
  EXPECT_EQ(ToInt(GB.levelMax), 13);
  EXPECT_EQ(GB.moneyYellow, 800);
}

}  // namespace
}  // namespace mirt
