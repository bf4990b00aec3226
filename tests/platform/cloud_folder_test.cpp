/*
 * Checks how the cloud store behaves when its folder hangs, is missing or holds a profile it must
 * not touch. Requests are made with Fetch and Upload, and their answers arrive during Poll, where
 * the tests collect them in order through a callback. Game values set meanwhile stay readable, and
 * the fetched profile is looked up separately with FindFetched. A restart replaces the platform,
 * so the tests ask for the store again afterwards.
 */
#include "platform/desktop/cloud_folder.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/time/clock.h"
#include "platform/cloud.h"
#include "support/hanging_file.h"
#include "support/test_platform.h"

namespace mirt::platform {
namespace {

// Spins without sleeping and begins one frame after another until RealTime has moved on by the
// given seconds. The end is computed once, so the length of a frame does not matter.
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

  // The fetch stays open behind the hanging file: the first Poll brings no answer, and the one
  // after kPatienceSeconds answers false.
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
  // This upload is answered false by the very next Poll. It needs no second wait of
  // kPatienceSeconds, since the store already counts as unreached.
  store.Upload(note);
  device->Poll();
  EXPECT_EQ(answers, (std::vector{false, false}));

  // The read given up earlier now ends with level 4. It may only make the store reachable again:
  // its request was answered before, so the count stays at two, and the 5 set meanwhile must
  // survive. The loop sleeps at most 500 times 10 milliseconds, so a store that stays away fails
  // the test instead of blocking it.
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
  // A new fetch does show the 4 of the profile, beside the local 5, because fetched values do not
  // replace local ones by themselves.
  EXPECT_EQ(As<int>(store.FindFetched("level")), 4);
}

// Said once, with its path and the reason, and the game plays offline as before.
TEST(CloudFolder, AnUnusableFolderIsNamedOnceWithWhy) {
  TempFolder outside;
  const std::string file = outside.Path("file");
  const std::string pipe = outside.Path("pipe");
  outside.Write("file", "");
  // Opening a named pipe for reading normally blocks until a writer comes, so the folder has to be
  // recognised by its kind and not by trying to read it.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {outside.Path("gone"), "it does not exist"},
      {file, "it is a file, not a folder"},
      {pipe, "it is a named pipe, not a folder"},
      {file + "/under", "it does not exist"},
  };
  for (const auto& [path, why] : cases) {
    // Capturing starts before the platform is built, so a message logged while it opens is counted
    // with those of the requests.
    testing::internal::CaptureStderr();
    TestPlatform device(path);
    CloudStore& store = device->GetCloud();
    store.Fetch();
    store.Upload();
    device->Poll();
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_THAT(logged, testing::HasSubstr(fmt::format(
                            "The cloud folder {} cannot be used, so the game plays offline: {}\n",
                            path, why)));
    // Equal first and last positions mean one occurrence, although both a fetch and an upload met
    // the bad folder. The check above rules out that there is none.
    EXPECT_EQ(logged.find("cloud folder"), logged.rfind("cloud folder")) << logged;
    EXPECT_FALSE(store.IsReachable());
    EXPECT_EQ(store.Standing(), CloudStanding::Unreached);
  }
}

// Reads in binary mode so that files can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// As with the store's files: the device plays offline, says why once, and never writes over it,
// whatever else a later format changed.
TEST(CloudFolder, AProfileOfANewerFormatIsLeftAsItIs) {
  TempFolder cloud;
  TestPlatform device(cloud.Path());
  const std::string path = cloud.Path("profile-Ann.json");
  Tracked owner;
  std::vector<bool> answers;
  const Callback<bool> note{owner, [&](bool isDone) { answers.push_back(isDone); }};

  // The number alone must decide. The second text lacks its id and revision and the third gives
  // the format as a string, yet both have to be reported as newer and not as damaged.
  for (const std::string newer : {R"({"$format": 2, "$id": "1", "$revision": "1", "level": 4})",
                                  R"({"$format": 2, "level": 4})", R"({"$format": "2"})"}) {
    device.RestartWithSettings(R"({"playerName": "Ann"})");
    CloudStore& store = device->GetCloud();
    cloud.Write("profile-Ann.json", newer);
    answers.clear();
    testing::internal::CaptureStderr();
    store.Fetch(note);
    store.Set("level", 5);
    store.Upload(note);
    store.Fetch(note);
    device->Poll();
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answers, (std::vector{false, false, false})) << newer;
    EXPECT_FALSE(store.IsReachable());
    EXPECT_EQ(store.Standing(), CloudStanding::Unreached);
    EXPECT_EQ(store.FindFetched("level"), nullptr);
    EXPECT_EQ(ReadAll(path), newer);
    EXPECT_THAT(logged, testing::HasSubstr(fmt::format(
                            "The cloud profile {} is of a newer version of the game, so the game "
                            "plays offline and leaves it as it is.",
                            path)));
    EXPECT_EQ(logged.find("newer"), logged.rfind("newer")) << logged;
    EXPECT_EQ(logged.find("damaged"), std::string::npos) << logged;
  }

  // A profile from before the number is of the first format, and is given it when written.
  CloudStore& store = device->GetCloud();
  // The store that has just refused a newer profile goes on without a restart: once the file is of
  // a known format, the next fetch succeeds.
  answers.clear();
  cloud.Write("profile-Ann.json", R"({"$id": "1", "$revision": "1", "level": 4})");
  store.Fetch(note);
  device->Poll();
  EXPECT_TRUE(store.IsReachable());
  EXPECT_EQ(As<int>(store.FindFetched("level")), 4);
  store.Accept();
  store.Upload(note);
  device->Poll();
  EXPECT_EQ(answers, (std::vector{true, true}));
  EXPECT_THAT(ReadAll(path), testing::HasSubstr(R"("$format":1)"));
  // Members whose names begin with a dollar sign belong to the format, so only the game's own key
  // is listed.
  EXPECT_EQ(store.FetchedKeys(), std::vector<std::string>{"level"});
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
