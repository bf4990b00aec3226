/*
 * Runs the game on an edited settings.json, presses the settings button and checks that progress
 * and links hold up. The file is written after the folder is emptied and before Play launches the
 * game, so that each run starts with its own settings. Errors that mention settings.json are
 * excused at the end, while others fail the run.
 */
#include "platform/settings.h"

#include <fstream>

#include "fuzz/edits.h"
#include "fuzz/target.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "screens/menu/main_menu.h"

namespace mirt::fuzz {
namespace {

constexpr std::string_view kSound = R"({
  "cloudFolder": "shared", "playerName": "Finn", "supportEmail": "help@example.com",
  "remoteConfigLinks": [],
  "remoteSettingsLink": "https://example.com/c", "privacyPolicyLink": "https://example.com/d",
  "storePackageId": "com.example.app", "storePagePrefix": "market://details?id=",
  "otherGameLinks": ["https://example.com/e"], "shareLinkIos": "https://example.com/f",
  "rewardedUnitId": "unit", "asksForConsent": false
})";

class SettingsTarget : public Target {
 public:
  const json::Node* Original() const override { return &original_; }

  void Run(std::string_view input) override {
    EmptyFolder();
    std::ofstream(Folder() + "/settings.json") << DocumentFrom(input, original_);
    Play("start menu 12");
    MainMenu::instance->ActionButtonSettings();
    Play("wait 0.5\n look\n expect save.ksLevelMax 12");

    const platform::Settings& settings = platform::Services().GetSettings();
    for (const std::string& link : {settings.privacyPolicyLink, settings.storePagePrefix}) {
      // A link that the game kept must be one that it can open, but it may be absent. This is
      // asked before CloseGame, since the settings come from the running game.
      if (!link.empty() && !platform::CanOpen(link)) Fail("{} was taken for a link", link);
    }
    CloseGame("settings.json");
  }

 private:
  json::Node original_ = platform::ParseJson(kSound).value();
};

const Registered<MakeTarget> kTarget("settings", Make<SettingsTarget>);

}  // namespace
}  // namespace mirt::fuzz
