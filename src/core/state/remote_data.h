/*
 * Holds the settings that arrive from outside as one flat record of texts, numbers and switches.
 * It has no logic of its own: the field list at the end of the struct lets other code visit each
 * member together with its name, and gives the record its equality. A new setting therefore needs
 * both a member and an entry in that list.
 */
#pragma once

#include <string>

#include "core/state/record.h"

namespace mirt {

// The remote configuration document. Every member is optional in it.
struct M_RemoteData {
  std::string appName;  // without one the whole document counts as absent
  std::string appHashtag;
  std::string shareTextSuffix;
  std::string shareTextSuffixMatch3;
  std::string shareText;
  std::string shareTextRush;
  std::string shareTextApp;
  std::string shareTextAppLinkIOS;
  std::string shareTextAppLinkAndroid;
  std::string linkPrivacyPolicy;
  // The numbers and switches all start at 0 or false, so a fresh record has everything off and its
  // texts empty. Without these initialisers a default-initialised record would hold indeterminate
  // values, and comparing it would read them.
  int adType = 0;
  std::string admobIdInterstitial_iOS;
  std::string admobIdRewarded_iOS;
  std::string admobIdInterstitial_Android;
  std::string admobIdRewarded_Android;
  bool isOnAdsInterstitial = false;
  bool isOnAdsRewarded = false;
  bool isOnAdsRewardedMainMenu = false;
  bool isOnAnalytics = false;
  bool isOnCrossPromo = false;
  bool isOnShareReward = false;
  bool isOnCrossPromoReward = false;
  int frequencyCrossPromoWin = 0;
  int frequencyCrossPromoLoss = 0;
  int frequencyAdsInterstitialWinStart = 0;
  int frequencyAdsInterstitialWinStep = 0;
  int frequencyAdsInterstitialLossStart = 0;
  int frequencyAdsInterstitialLossStep = 0;
  int quantityButtonAdsTimesSeenMax = 0;
  std::string textButtonOK;
  bool isAtLaunch = false;
  bool isAtWinMirt = false;
  bool isAtLostMirt = false;
  bool isAtWinMatch3 = false;
  bool isAtLostMatch3 = false;
  bool isAtWinOnet = false;
  bool isAtLostOnet = false;
  bool adrIsOn = false;  // the promoted app
  std::string adrName;
  std::string adrId;
  std::string adrImage;
  int adrVersion = 0;
  bool iosIsOn = false;  // the same for another platform; read but not applied
  std::string iosName;
  std::string iosId;
  std::string iosImage;
  int iosVersion = 0;

  // The macro turns this list into text, so renaming a member also renames it in the stored
  // format. Line breaks in the list become single spaces in that text, which is why skipping
  // commas and spaces is enough to reach the next name. Name and field come from the same entry,
  // so reordering the list cannot pair a name with the wrong field.
  MIRT_FIELDS(M_RemoteData, appName, appHashtag, shareTextSuffix, shareTextSuffixMatch3, shareText,
              shareTextRush, shareTextApp, shareTextAppLinkIOS, shareTextAppLinkAndroid,
              linkPrivacyPolicy, adType, admobIdInterstitial_iOS, admobIdRewarded_iOS,
              admobIdInterstitial_Android, admobIdRewarded_Android, isOnAdsInterstitial,
              isOnAdsRewarded, isOnAdsRewardedMainMenu, isOnAnalytics, isOnCrossPromo,
              isOnShareReward, isOnCrossPromoReward, frequencyCrossPromoWin,
              frequencyCrossPromoLoss, frequencyAdsInterstitialWinStart,
              frequencyAdsInterstitialWinStep, frequencyAdsInterstitialLossStart,
              frequencyAdsInterstitialLossStep, quantityButtonAdsTimesSeenMax, textButtonOK,
              isAtLaunch, isAtWinMirt, isAtLostMirt, isAtWinMatch3, isAtLostMatch3, isAtWinOnet,
              isAtLostOnet, adrIsOn, adrName, adrId, adrImage, adrVersion, iosIsOn, iosName, iosId,
              iosImage, iosVersion);
};

}  // namespace mirt
