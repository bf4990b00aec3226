#pragma once

#include <string>
#include <vector>

namespace mirt::CS {

// The remote configuration may replace these texts.
inline std::string APP_NAME = "MIRT BRASK";
inline std::string APP_HASHTAG = "#MirtBrask #Driftolio";
inline std::string SHARE_TEXT_SUFFIX = "! 😍";
inline std::string SHARE_TEXT_SUFFIX_MATCH3 = "! 😍 Match 3";
inline std::string SHARE_TEXT = "OMG! I passed level ";
inline std::string SHARE_TEXT_RUSH = "OMG! I passed Rush mode";
inline std::string SHARE_TEXT_APP = "This game is so much fun! Play with me!";

// Links and identifiers are empty until the settings or the remote configuration give them.
inline std::string SHARE_TEXT_APP_LINK_IOS;
inline std::string SHARE_TEXT_APP_LINK_ANDROID;
inline std::string SHARE_TEXT_APP_LINK_REWARD_1_IOS;
inline std::string SHARE_TEXT_APP_LINK_REWARD_1_ANDROID;
inline std::string SHARE_TEXT_APP_LINK_REWARD_2_IOS;
inline std::string SHARE_TEXT_APP_LINK_REWARD_2_ANDROID;
inline std::string LINK_PRIVACY_POLICY;
inline std::string LINK_SUPPORT_LOST_DATA;
inline std::string PUBLISHER_EMAIL;
inline std::string RATE_URL;
inline std::string ADMOB_INTERSTITIAL_ID_RELEASE;
inline std::string ADMOB_REWARDED_ID_RELEASE;
inline std::vector<std::string> CROSS_PROMO_LINK_FILE;  // addresses of the remote configuration

inline bool IS_DISABLE_CROSS_PROMO = false;  // set by a remote document without an app name
inline bool IS_OTHER_STORE_DISABLE_RATE = false;
inline int APPSTORE_TYPE = 0;  // -1, for no alternative store, once start-up has run

inline constexpr int ADS_TYPE_ALL = 0;
inline constexpr int ADS_TYPE_ADMOB = 1;
inline constexpr int ADS_TYPE_APPLOVIN = 2;
inline constexpr int APP_INSTALL_TYPE_NEW = 0;
inline constexpr int TIMES_SHOW_CROSS_PROMO_MAX = 1;

}  // namespace mirt::CS
