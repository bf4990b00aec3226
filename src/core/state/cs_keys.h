/*
 * Lists the names under which the save store keeps each value, so that code that writes and code
 * that reads cannot drift apart. Most keys are complete as they stand; the last group are stems
 * that need a tank index added. A constant may be renamed freely, but a changed text no longer
 * finds what an earlier launch stored, and the value looks as if it had never been saved. Two
 * constants must not share a text, or one value would overwrite the other.
 */
#pragma once

namespace mirt::CS {

// The keys of the save store. Saves in the wild depend on every spelling.
inline constexpr char KEYSAVED_LOCAL_DID_GUIDE_1[] = "ksLocalDidGuide1";
inline constexpr char KEYSAVED_LOCAL_DID_GUIDE_2[] = "ksLocalDidGuide2";
inline constexpr char KEYSAVED_LOCAL_DID_GUIDE_3[] = "ksLocalDidGuide3";
inline constexpr char KEYSAVED_LOCAL_DID_PLAY_MODE_ONET[] = "ksLocalDidPlayModeOnet";
inline constexpr char KEYSAVED_LOCAL_DID_PLAY_MODE_MATCH3[] = "ksLocalDidPlayModeMatch3";
inline constexpr char KEYSAVED_LOCAL_DID_PLAY_MODE_RUSH[] = "ksLocalDidPlayModeRush";
inline constexpr char KEYSAVED_LOCAL_DID_PLAY_MODE_MATCH_RUSH[] = "ksLocalDidPlayModeMatchRush";
// The local and the cloud checksum have separate keys, so storing one leaves the other as it was.
inline constexpr char KEYSAVED_CHECKSUM_LOCAL[] = "ksChecksumLocal";
inline constexpr char KEYSAVED_CHECKSUM_CLOUD[] = "ksChecksumCloud";
inline constexpr char KEYSAVED_LANGUAGE[] = "ksLanguage";
inline constexpr char KEYSAVED_PRIVACY_AGE[] = "ksPrivacyAge";
inline constexpr char KEYSAVED_PRIVACY_ADS_PERSONALIZATION[] = "ksPrivacyAdsPersonalization";
inline constexpr char KEYSAVED_PRIVACY_SHARE_PERSONAL_DATA[] = "ksPrivacySharePersonalData";
inline constexpr char KEYSAVED_PRIVACY_ALLOW_ANALYTICS[] = "ksPrivacyAllowAnalytics";
inline constexpr char KEYSAVED_PRIVACY_DID_CHANGE[] = "ksPrivacyDidChange";
inline constexpr char KEYSAVED_DID_SHARE_REWARD_RARE_PET[] = "ksDidShareRewardRarePet";
inline constexpr char KEYSAVED_DID_SHARE_REWARD_BOOST_GROW[] = "ksDidShareRewardBoostGrow";
// A key of its own beside the one above; clearing the share reward means thinking of both.
inline constexpr char KEYSAVED_CHECK_VALID_DID_SHARE_REWARD_BOOST_GROW[] =
    "ksCheckValidDidShareRewardBoostGrow";
inline constexpr char KEYSAVED_DATE_OPEN[] = "ksDateOpen";
inline constexpr char KEYSAVED_IS_1ST_PLAY[] = "ksIs1stPlay";
inline constexpr char KEYSAVED_TIMES_LAUNCH[] = "ksTimesLaunch";
inline constexpr char KEYSAVED_FPS[] = "ksFPS";
inline constexpr char KEYSAVED_SETTING_SOUND_DETAIL[] = "ksSettingSoundDetail";
inline constexpr char KEYSAVED_SETTING_MUSIC_DETAIL[] = "ksSettingMusicDetail";
inline constexpr char KEYSAVED_PLAYER_LEVEL[] = "ksPlayerLevel";
inline constexpr char KEYSAVED_PLAYER_LEVEL_FOR_REWARD[] = "ksPlayerLevelForReward";
inline constexpr char KEYSAVED_PLAYER_SCORE[] = "ksPlayerScore";
inline constexpr char KEYSAVED_PLAYER_SCORE_TOTAL[] = "ksPlayerScoreTotal";
inline constexpr char KEYSAVED_MATCH_3_SCORE_TOTAL[] = "ksMatch3ScoreTotal";
inline constexpr char KEYSAVED_MATCH_3_FINALE[] = "ksMatch3Finale";
inline constexpr char KEYSAVED_VTTANK_MONEY_TOTAL_SPENT[] = "ksVttankMoneyTotalSpent";
// The text says Uid where the constant says UUID. Copy the text as it is, and do not rebuild it
// from the constant's name.
inline constexpr char KEYSAVED_UUID_FISH_VTTANK[] = "ksUidFishVTTank";
inline constexpr char KEYSAVED_PLAYER_MONEY_YELLOW[] = "ksPlayerMoneyYellow";
inline constexpr char KEYSAVED_LEVEL_ID[] = "ksLevelId";
inline constexpr char KEYSAVED_LEVEL_MAX[] = "ksLevelMax";
inline constexpr char KEYSAVED_SAVED_LEVELS[] = "ksSavedLevels";
inline constexpr char KEYSAVED_SAVED_STAGES[] = "ksSavedStages";
// The text speaks of selected pets, though the constant names a quantity of slots. It shares its
// beginning with ksSelectedPetsRush and the other selection keys further down, so do not look up
// or clear keys by that prefix.
inline constexpr char KEYSAVED_QUANTITY_SLOT_PET[] = "ksSelectedPetsMax";
// Easily confused with KEYSAVED_FISH_SHOP, whose text is ksFishShop; the two are separate entries.
inline constexpr char KEYSAVED_SHOP_FISH_IS_BOUGHT[] = "ksShopFish_IsBought";
inline constexpr char KEYSAVED_SHOP_BACKDROP_IS_BOUGHT[] = "ksShopBackdrop_IsBought";
inline constexpr char KEYSAVED_SHOP_MISC_IS_BOUGHT[] = "ksShopMisc_IsBought";
inline constexpr char KEYSAVED_SHOP_MONEY_BUTTON_ADS_TIMES_SEEN[] =
    "ksShopMoneyButtonAds_TimesSeen";
inline constexpr char KEYSAVED_SHOP_MONEY_BUTTON_ADS_MATCH3_TIMES_SEEN[] =
    "ksShopMoneyButtonAdsMatch3_TimesSeen";
// The texts of this and the next two keys end in Max, which their constants leave out.
inline constexpr char KEYSAVED_QUANTITY_RUSH_TANK[] = "ksQuantityRushTankMax";
inline constexpr char KEYSAVED_QUANTITY_VT_TANK[] = "ksQuantityVtTankMax";
inline constexpr char KEYSAVED_QUANTITY_SLOT_FISH_VT_TANK[] = "ksSlotFishVtTankMax";
inline constexpr char KEYSAVED_MISSION_STATUSES[] = "ksMissionStatuses";
inline constexpr char KEYSAVED_DID_ASK_TO_RATE[] = "ksDidAskToRate";
inline constexpr char KEYSAVED_MODE_MATCH3_IS_UNLOCKED[] = "ksModeMatch3IsUnlocked";
inline constexpr char KEYSAVED_MODE_RUSH_IS_UNLOCKED[] = "ksModeRushIsUnlocked";
inline constexpr char KEYSAVED_MODE_MATCH_RUSH_IS_UNLOCKED[] = "ksModeMatchRushIsUnlocked";
inline constexpr char KEYSAVED_MODE_VTTANK_IS_UNLOCKED[] = "ksModeVTTankIsUnlocked";
inline constexpr char KEYSAVED_MODE_ONET_IS_UNLOCKED[] = "ksModeOnetIsUnlocked";
inline constexpr char KEYSAVED_PETS_INFO[] = "ksPetsInfo";
inline constexpr char KEYSAVED_REWARD_OWED[] = "ksRewardOwed";
inline constexpr char KEYSAVED_VT_TANK[] = "ksVtTank";
inline constexpr char KEYSAVED_FISH_SHOP[] = "ksFishShop";
inline constexpr char KEYSAVED_DAILY_REWARDS[] = "ksDailyRewards";
inline constexpr char KEYSAVED_IS_AVAILABLE_GAME_SAVED_ADVENTURE[] =
    "ksIsAvailableGameSavedAdventure";
// These count the Zen tanks from 1 and have the number written into the text, while the stems at
// the end of the list take an index from 0. The third tank is therefore
// ksIsAvailableGameSavedVttank3 here, but ksFishVtTank2 there.
inline constexpr char KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_1[] = "ksIsAvailableGameSavedVttank1";
inline constexpr char KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_2[] = "ksIsAvailableGameSavedVttank2";
inline constexpr char KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_3[] = "ksIsAvailableGameSavedVttank3";
inline constexpr char KEYSAVED_PETS_SELECTED_RUSH[] = "ksSelectedPetsRush";
inline constexpr char KEYSAVED_PETS_SELECTED_ADVENTURE[] = "ksSelectedPetsAdventure";
// The adventure has one saved game, so its keys for boss, fish, food and money are complete and
// take no index, unlike their Zen tank counterparts below.
inline constexpr char KEYSAVED_BOSS_ADVENTURE[] = "ksBossAdventure";
inline constexpr char KEYSAVED_FISH_ADVENTURE[] = "ksFishAdventure";
inline constexpr char KEYSAVED_FOOD_ADVENTURE[] = "ksFoodAdventure";
inline constexpr char KEYSAVED_MONEY_ADVENTURE[] = "ksMoneyAdventure";
inline constexpr char KEYSAVED_GAMESAVED_ADVENTURE[] = "ksGameSavedAdventure";
inline constexpr char KEYSAVED_GAMESAVED_VTTANK[] = "ksGameSavedVTTank";

// Followed by the Zen tank's index, from 0.
inline constexpr char KEYSAVED_BOSS_VT_TANK[] = "ksBossVtTank";
// With its index added, the first tank's fish are under ksFishVtTank0 and the second's under
// ksFishVtTank1. The bare stem names no tank, so leaving the index out would make all tanks share
// one entry.
inline constexpr char KEYSAVED_FISH_VT_TANK[] = "ksFishVtTank";
// Written VTTank, while the other stems of this group have VtTank. Keys are matched by their exact
// text, so the difference in capitals has to stay.
inline constexpr char KEYSAVED_PETS_SELECTED_VT_TANK[] = "ksSelectedPetsVTTank";
inline constexpr char KEYSAVED_FOOD_VT_TANK[] = "ksFoodVtTank";
inline constexpr char KEYSAVED_MONEY_VT_TANK[] = "ksMoneyVtTank";

}  // namespace mirt::CS
