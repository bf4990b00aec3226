/*
 * Copies a fetched configuration over the global values that the rest of the game reads. Three
 * links are checked first; the other fields are taken as they are, so an empty text in the
 * document replaces a built-in one. Nothing is announced: code sees the new values the next time
 * it reads them.
 */
#include "core/services/remote_config.h"

#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "core/state/remote_data.h"
#include "engine/base/log.h"
#include "platform/links.h"

namespace mirt {
namespace {

// An empty link is accepted, which lets the configuration remove one; `ShareFooter` then leaves
// out its line. A link that `platform::CanOpen` refuses changes nothing, so the earlier value
// stays in use.
void ReplaceLink(std::string& link, const std::string& remote) {
  if (remote.empty() || platform::CanOpen(remote)) {
    link = remote;
  } else {
    LogWarning("The remote configuration has a link that the game may not open.");
  }
}

void ApplyTexts(const M_RemoteData& remote) {
  CS::APP_NAME = remote.appName;
  CS::APP_HASHTAG = remote.appHashtag;
  CS::SHARE_TEXT_SUFFIX = remote.shareTextSuffix;
  CS::SHARE_TEXT_SUFFIX_MATCH3 = remote.shareTextSuffixMatch3;
  CS::SHARE_TEXT = remote.shareText;
  CS::SHARE_TEXT_RUSH = remote.shareTextRush;
  CS::SHARE_TEXT_APP = remote.shareTextApp;
  ReplaceLink(CS::SHARE_TEXT_APP_LINK_IOS, remote.shareTextAppLinkIOS);
  ReplaceLink(CS::SHARE_TEXT_APP_LINK_ANDROID, remote.shareTextAppLinkAndroid);
  ReplaceLink(CS::LINK_PRIVACY_POLICY, remote.linkPrivacyPolicy);
}

// `ManagerAds` reads the advertising values at each call. Switching interstitials off here
// therefore also holds back one that is already loaded, whereas a new unit id counts only from the
// next load.
void ApplySwitches(const M_RemoteData& remote) {
  GB.ADS_TYPE = remote.adType;
  CS::ADMOB_INTERSTITIAL_ID_RELEASE = remote.admobIdInterstitial_Android;
  CS::ADMOB_REWARDED_ID_RELEASE = remote.admobIdRewarded_Android;
  GB.IS_ON_ADS_INTERSTITIAL = remote.isOnAdsInterstitial;
  GB.IS_ON_ADS_REWARDED = remote.isOnAdsRewarded;
  GB.IS_ON_ADS_REWARDED_MAINMENU = remote.isOnAdsRewardedMainMenu;
  GB.IS_ON_ANALYTICS = remote.isOnAnalytics;
  GB.IS_ON_CROSS_PROMO = remote.isOnCrossPromo;
  GB.IS_ON_SHARE_REWARD = remote.isOnShareReward;
  GB.IS_ON_CROSS_PROMO_REWARD = remote.isOnCrossPromoReward;
}

void ApplyFrequencies(const M_RemoteData& remote) {
  GB.FREQUENCY_CROSS_PROMO_WIN = remote.frequencyCrossPromoWin;
  GB.FREQUENCY_CROSS_PROMO_LOSS = remote.frequencyCrossPromoLoss;
  // A start and a step have the form that `ManagerAds::IsInterstitialDue` takes, where a step of 0
  // leaves only the start itself.
  GB.FREQUENCY_ADS_INTERSTITIAL_WIN_START = remote.frequencyAdsInterstitialWinStart;
  GB.FREQUENCY_ADS_INTERSTITIAL_WIN_STEP = remote.frequencyAdsInterstitialWinStep;
  GB.FREQUENCY_ADS_INTERSTITIAL_LOSS_START = remote.frequencyAdsInterstitialLossStart;
  GB.FREQUENCY_ADS_INTERSTITIAL_LOSS_STEP = remote.frequencyAdsInterstitialLossStep;
  GB.QUANTITY_BUTTON_ADS_TIMES_SEEN_MAX = remote.quantityButtonAdsTimesSeenMax;
}

}  // namespace

void ApplyRemoteData(const M_RemoteData& remote) {
  // The three groups write to different variables, so their order does not matter.
  ApplyTexts(remote);
  ApplySwitches(remote);
  ApplyFrequencies(remote);
}

}  // namespace mirt
