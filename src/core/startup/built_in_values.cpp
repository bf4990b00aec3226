/*
 * Puts the replaceable values of `CS` back to what the game shipped with. The texts have their
 * originals in `CS` itself and need a private copy, whereas the links and identifiers come from
 * the settings at each call. It has to run before `ApplyRemoteData`, whose values it would
 * otherwise overwrite.
 */
#include "core/startup/built_in_values.h"

#include <tuple>

#include "core/state/cs_services.h"
#include "platform/settings.h"

namespace mirt {
namespace {

void RestoreTexts() {
  // `std::tie` makes a tuple of references, so the assignment at the end writes into the `CS`
  // variables themselves. The lambda takes its arguments by value, which makes `builtIn` hold real
  // copies.
  auto texts =
      std::tie(CS::APP_NAME, CS::APP_HASHTAG, CS::SHARE_TEXT_SUFFIX, CS::SHARE_TEXT_SUFFIX_MATCH3,
               CS::SHARE_TEXT, CS::SHARE_TEXT_RUSH, CS::SHARE_TEXT_APP);
  // Copied at the first call, before any remote configuration can have replaced them.
  static const auto builtIn = std::apply([](auto... text) { return std::tuple(text...); }, texts);
  texts = builtIn;
}

}  // namespace

void SetBuiltInValues(const platform::Settings& settings) {
  RestoreTexts();
  CS::SHARE_TEXT_APP_LINK_IOS = settings.shareLinkIos;
  CS::SHARE_TEXT_APP_LINK_ANDROID = settings.shareLinkAndroid;
  CS::SHARE_TEXT_APP_LINK_REWARD_1_IOS = settings.shareReward1LinkIos;
  CS::SHARE_TEXT_APP_LINK_REWARD_1_ANDROID = settings.shareReward1LinkAndroid;
  CS::SHARE_TEXT_APP_LINK_REWARD_2_IOS = settings.shareReward2LinkIos;
  CS::SHARE_TEXT_APP_LINK_REWARD_2_ANDROID = settings.shareReward2LinkAndroid;
  CS::LINK_PRIVACY_POLICY = settings.privacyPolicyLink;
  CS::LINK_SUPPORT_LOST_DATA = settings.lostDataLink;
  CS::PUBLISHER_EMAIL = settings.supportEmail;
  CS::RATE_URL = settings.reviewLink;
  // Needed before `ManagerAds::InitAds`, which passes both identifiers to the network with its
  // first loads.
  CS::ADMOB_INTERSTITIAL_ID_RELEASE = settings.interstitialUnitId;
  CS::ADMOB_REWARDED_ID_RELEASE = settings.rewardedUnitId;
  CS::CROSS_PROMO_LINK_FILE = settings.remoteConfigLinks;
  CS::IS_DISABLE_CROSS_PROMO = false;
}

}  // namespace mirt
