/*
 * Checks how the settings file is read: a bad member costs only itself, while a file that is no
 * sound JSON object is ignored as a whole. Both leave lines in the error log, which
 * TakeLoggedErrors hands over and empties, so each test clears it before it starts.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/cloud.h"
#include "support/test_platform.h"

namespace mirt::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Settings, KeepsTheSoundOnesAndNamesEachOther) {
  TestPlatform device;
  TakeLoggedErrors();
  device.RestartWithSettings(R"({
    "privacyPolicyLink": "https://example.com/privacy", "reviewLink": "file:///etc/passwd",
    "remoteConfigLinks": ["http://example.com/a", "https://example.com/b"], "otherGameLinks": [3],
    "asksForConsent": "yes", "supportEmail": "a@example.com?bcc=b", "clodFolder": "x",
    "moreGamesLink": 1e308, "playerName": "Ann", "shareLinkIos": [-1e39, 2e400]})");

  const Settings& settings = device->GetSettings();
  EXPECT_EQ(settings.privacyPolicyLink, "https://example.com/privacy");
  EXPECT_EQ(settings.remoteConfigLinks.size(), 2);
  EXPECT_EQ(settings.reviewLink, "");
  // A number too large for the game is one unsound member, not a damaged file.
  EXPECT_EQ(settings.playerName, "Ann");
  // ElementsAre fixes the number and the order of the lines: one for each bad member, as they
  // stand in the file. The misspelt clodFolder is named too, so a typing error does not go
  // unnoticed.
  EXPECT_THAT(TakeLoggedErrors(),
              ElementsAre(HasSubstr("reviewLink"), HasSubstr("otherGameLinks"),
                          HasSubstr("asksForConsent"), HasSubstr("supportEmail"),
                          HasSubstr("clodFolder"), HasSubstr("\"moreGamesLink\" is ignored"),
                          HasSubstr("\"shareLinkIos\" is ignored")));
}

TEST(Settings, ADamagedFileIsIgnoredWithOneClearLine) {
  // The first text breaks off in its third line, after a complete playerName. That name must not
  // be used either, because no part of a damaged file counts.
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"playerName\": \"Ann\",\n\"cloudFo", "line 3"},
      {"", "line 1"},
      {"[]", "one JSON object"},
      {std::string(100000, '['), "nested too deeply"},
  };
  TestPlatform device;
  TakeLoggedErrors();
  for (const auto& [text, hint] : cases) {
    device.RestartWithSettings(text);
    EXPECT_EQ(device->GetSettings().playerName, "");
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr(hint)));
  }
}

TEST(Settings, ANamedCloudFolderIsNotCreatedAndNoNameLeavesIt) {
  TestPlatform device;
  device.RestartWithSettings(R"({"cloudFolder": "drive", "playerName": "../Ann"})");
  EXPECT_FALSE(device->GetCloud().IsReachable());

  std::filesystem::create_directory(device.folder.Path("drive"));
  device->GetCloud().Upload();
  device->Poll();
  // The relative name was resolved against the data folder, and the upload found the new folder
  // without a restart. The slash of the player name is written as %2F, so the profile stays
  // inside.
  EXPECT_TRUE(std::filesystem::exists(device.folder.Path("drive/profile-..%2FAnn.json")));
}

}  // namespace
}  // namespace mirt::platform
