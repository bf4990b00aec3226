/*
 * Leads the player to a review or to the store page, and composes the texts for sharing the game.
 * `RateApp` uses the platform's own review request and keeps a stored count of them, while
 * `AskToRate` asks in an alert and reports the answer to analytics.
 */
#include "core/services/recommend.h"

#include <fmt/core.h>

#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/services/analytics.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "core/ui/alert.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/sharing.h"

namespace mirt::UtilsMirt {
namespace {

constexpr int kMostReviewRequests = 11;

}  // namespace

bool RateApp() {
  // The count is raised and stored before the request goes out, so each request counts whatever
  // the player does with it. Counts 0 to 10 pass; once 11 are stored, this gives false.
  if (GB.didAskToRate >= kMostReviewRequests) return false;
  ++GB.didAskToRate;
  SaveField(GB.didAskToRate);
  platform::Services().GetLinks().RequestStoreReview();
  return true;
}

void AskToRate() {
  const auto agree = [] {
    Analytic(CS::ANALYTIC_EVENT_MIRT_RESULT_RATE, "yes");
    GoToAppStoreLink();
  };
  ShowPopupAlert(
      {.title = ScriptLocalization::Love_This_Game_(),
       .content = ScriptLocalization::Would_you_like_to_rate_this_game_on_the_App_Store_(),
       .isConfirm = true,
       .actionButtonOk = agree,
       .actionButtonCancel = [] { Analytic(CS::ANALYTIC_EVENT_MIRT_RESULT_RATE, "no"); }});
}

bool HasAppStoreLink() { return !platform::Services().GetSettings().storePackageId.empty(); }

void GoToAppStoreLink() {
  // `AskToRate` can come here without having checked for a link, so a missing package id ends
  // quietly.
  if (!HasAppStoreLink()) return;
  const std::string& package = platform::Services().GetSettings().storePackageId;
  platform::Services().GetLinks().Open("market://details?id=" + platform::EscapeForLink(package));
}

// Each line brings its own leading line break, so the footer can be appended straight to a text.
// With only an Android link it is a break, `Android: ` and the link, another break and the
// hashtags.
std::string ShareFooter(std::string_view linkIos, std::string_view linkAndroid) {
  std::string lines;
  if (!linkIos.empty()) lines += fmt::format("\niOS: {}", linkIos);
  if (!linkAndroid.empty()) lines += fmt::format("\nAndroid: {}", linkAndroid);
  return lines + '\n' + CS::APP_HASHTAG;
}

std::string ShareFooter() {
  return ShareFooter(CS::SHARE_TEXT_APP_LINK_IOS, CS::SHARE_TEXT_APP_LINK_ANDROID);
}

void ShareApp() {
  platform::Services().GetSharing().Share({.text = CS::SHARE_TEXT_APP + ShareFooter()});
}

}  // namespace mirt::UtilsMirt
