#include "platform/desktop/cloud_folder.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "platform/cloud.h"
#include "support/hanging_file.h"
#include "support/test_platform.h"

namespace mirt::platform {
namespace {

void PassRealSeconds(double seconds) {
  for (const double end = RealTime() + seconds; RealTime() < end;) timekeeping::BeginFrame(1);
}

TEST(CloudFolder, AHangingProfileIsGivenUpAnsweredOnceAndReachedAgainWhenItComesBack) {
  TempFolder cloud;
  TestPlatform device(cloud.Path());
  device.RestartWithSettings(R"({"playerName": "Ann"})");
  HangingFile profile(cloud.Path("profile-Ann.json"));
  CloudStore& store = device->GetCloud();
  Tracked owner;
  std::vector<bool> answers;
  const Callback<bool> note{owner, [&](bool isDone) { answers.push_back(isDone); }};

  store.Fetch(note);
  device->Poll();
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(store.IsSynchronizing());
  PassRealSeconds(CloudFolder::kPatienceSeconds);
  device->Poll();
  EXPECT_EQ(answers, std::vector{false});
  EXPECT_FALSE(store.IsReachable());
  EXPECT_EQ(store.Standing(), CloudStanding::Unreached);

  // Nothing more waits behind the work that hangs.
  store.Set("level", 5);
  store.Upload(note);
  device->Poll();
  EXPECT_EQ(answers, (std::vector{false, false}));

  profile.Answer(R"({"$id": "1", "$revision": "1", "level": 4})");
  for (int frame = 0; frame < 500 && !store.IsReachable(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device->Poll();
  }
  EXPECT_TRUE(store.IsReachable());
  EXPECT_EQ(answers.size(), 2) << "the late answer was given again";
  EXPECT_EQ(store.GetInt("level"), 5) << "the late reading replaced what waits";

  store.Fetch(note);
  device->Poll();
  EXPECT_EQ(answers, (std::vector{false, false, true}));
  EXPECT_EQ(As<int>(store.FindFetched("level")), 4);
}

// Closing waits a little for the cloud, never for the work that hangs, and still saves.
TEST(CloudFolder, AClosingGameLeavesWorkThatHangsBehindAndSavesAllTheSame) {
  TempFolder cloud;
  TestPlatform device(cloud.Path());
  device.RestartWithSettings(R"({"playerName": "Ann"})");
  HangingFile profile(cloud.Path("profile-Ann.json"));
  device->GetCloud().Set("level", 5);
  device->GetCloud().Fetch();
  device->GetCloud().Upload();
  device->GetSaveStore().Set("level", 5);

  const auto closing = std::chrono::steady_clock::now();
  device.Close();
  const std::chrono::duration<double> closed = std::chrono::steady_clock::now() - closing;
  EXPECT_LT(closed.count(), 1);
  EXPECT_GT(closed.count(), 0.4) << "the cloud had its half second";
  // The work left behind ends with a sound profile, and so leaves the folder as it is.
  profile.Answer(R"({"$id": "1", "$revision": "1"})");

  device.Restart();
  EXPECT_EQ(device->GetSaveStore().GetInt("level"), 5);
}

}  // namespace
}  // namespace mirt::platform
