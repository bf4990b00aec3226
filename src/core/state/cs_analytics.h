/*
 * Gathers the exact texts by which analytics events and leaderboards are known, so that callers
 * share one spelling. The texts are the identity: changing one makes a different event or board,
 * while the constant's own name can change freely. The prefix of an event, such as zMirt_,
 * zMatch3_ or zOnet_, groups it by the part of the game.
 */
#pragma once

namespace mirt::CS {

// `inline` gives each array one definition across all the files that include it. They are arrays,
// so `==` between two of them compares addresses; compare through std::string_view to compare the
// text.
inline constexpr char ANALYTIC_EVENT_MIRT_LANGUAGE[] = "zMirt_Language";
inline constexpr char ANALYTIC_EVENT_MIRT_BUTTON_RATE[] = "zMirt_ButtonRate";
inline constexpr char ANALYTIC_EVENT_MIRT_RESULT_RATE[] = "zMirt_ResultRate";
inline constexpr char ANALYTIC_EVENT_MIRT_BUTTON_MAIN_MENU[] = "zMirt_ButtonMainMenu";
inline constexpr char ANALYTIC_EVENT_MIRT_RESULT_GIFT[] = "zMirt_ResultGift";
inline constexpr char ANALYTIC_EVENT_MIRT_SHOP_MONEY[] = "zMirt_ShopMoney";
inline constexpr char ANALYTIC_EVENT_MIRT_BUTTON_PLAY[] = "zMirt_ButtonPlay";
inline constexpr char ANALYTIC_EVENT_MIRT_PLAY_LEVEL_ADVENTURE[] = "zMirt_PlayLevelAdventure";
inline constexpr char ANALYTIC_EVENT_MIRT_PETS[] = "zMirt_Pets";
// This text is also the beginning of the next event's, so a filter by prefix catches both; match
// the whole name to tell them apart.
inline constexpr char ANALYTIC_EVENT_MIRT_BUTTON_SHARE_REWARD[] = "zMirt_ButtonShareReward";
inline constexpr char ANALYTIC_EVENT_MIRT_BUTTON_SHARE_REWARD_BOOST_GROW[] =
    "zMirt_ButtonShareRewardBoostGrow";
inline constexpr char ANALYTIC_EVENT_MIRT_BUTTON_WIN[] = "zMirt_ButtonWin";
inline constexpr char ANALYTIC_EVENT_MIRT_BUTTON_LOSS[] = "zMirt_ButtonLoss";
inline constexpr char ANALYTIC_EVENT_MIRT_MISSION_ID[] = "zMirt_MissionID";
inline constexpr char ANALYTIC_EVENT_MIRT_BUY_SHOP_MONEY[] = "zMirt_BuyShopMoney";
inline constexpr char ANALYTIC_EVENT_MIRT_BUY_SHOP_FISH[] = "zMirt_BuyShopFish";
inline constexpr char ANALYTIC_EVENT_MIRT_BUY_SHOP_SCENE[] = "zMirt_BuyShopScene";
inline constexpr char ANALYTIC_EVENT_MIRT_BUY_SHOP_MISC[] = "zMirt_BuyShopMisc";
// Only tanks 2 and 3 have a purchase event here.
inline constexpr char ANALYTIC_EVENT_MIRT_BUY_ZEN_TANK_2_MENU[] = "zMirt_BuyZenTank2Menu";
inline constexpr char ANALYTIC_EVENT_MIRT_BUY_ZEN_TANK_3_MENU[] = "zMirt_BuyZenTank3Menu";
inline constexpr char ANALYTIC_EVENT_MIRT_SHARE_FB_ASKED[] = "zMirt_ShareFBAsked";
inline constexpr char ANALYTIC_EVENT_MIRT_SHARE_X_ASKED[] = "zMirt_ShareXAsked";
// The text says RarePet, which the constant does not, and it leaves out the constant's SHOW.
// Search by the text when matching a report to the code.
inline constexpr char ANALYTIC_EVENT_MIRT_SHOW_POPUP_SHARE_REWARD[] =
    "zMirt_PopupShareRewardRarePet";
inline constexpr char ANALYTIC_EVENT_MIRT_SHOW_POPUP_SHARE_REWARD_BOOST_GROW[] =
    "zMirt_PopupShareRewardBoostGrow";
inline constexpr char ANALYTIC_EVENT_MIRT_UPGRADE_PET_WITH_DIAMONDS[] = "zMirt_UpgradePetDiamonds";
// The text of the event above with OK added. They are two separate events, so sending one does not
// count as the other.
inline constexpr char ANALYTIC_EVENT_MIRT_UPGRADE_PET_WITH_DIAMONDS_OK[] =
    "zMirt_UpgradePetDiamondsOK";
inline constexpr char ANALYTIC_EVENT_MATCH3_PLAY_LEVEL[] = "zMatch3_PlayLevel";
inline constexpr char ANALYTIC_EVENT_MATCH3_BUTTON_MAIN_MENU[] = "zMatch3_ButtonMainMenu";
inline constexpr char ANALYTIC_EVENT_MATCH3_BUY_LIVES[] = "zMatch3_BuyLives";
inline constexpr char ANALYTIC_EVENT_MATCH3_BOOST[] = "zMatch3_Boost";
inline constexpr char ANALYTIC_EVENT_MATCH3_BUTTON_WIN[] = "zMatch3_ButtonWin";
inline constexpr char ANALYTIC_EVENT_MATCH3_BUTTON_LOSS[] = "zMatch3_ButtonLoss";
inline constexpr char ANALYTIC_EVENT_MATCH3_BUTTON_PRE_LOSS[] = "zMatch3_ButtonPreLoss";
inline constexpr char ANALYTIC_EVENT_ONET_BUTTON_MAIN_MENU[] = "zOnet_ButtonMainMenu";
inline constexpr char ANALYTIC_EVENT_ONET_PLAY_CATEGORY[] = "zOnet_PlayCategory";
inline constexpr char ANALYTIC_EVENT_ONET_PLAY_LEVEL[] = "zOnet_PlayLevel";
inline constexpr char ANALYTIC_EVENT_ONET_BOOST[] = "zOnet_Boost";
inline constexpr char ANALYTIC_EVENT_ONET_BUTTON_WIN[] = "zOnet_ButtonWin";
inline constexpr char ANALYTIC_EVENT_ONET_BUTTON_LOSS[] = "zOnet_ButtonLoss";
// The zMinigame_ and zCommon_ events do not name a particular mode in their text.
inline constexpr char ANALYTIC_EVENT_MINIGAME_EXIT[] = "zMinigame_Exit";
inline constexpr char ANALYTIC_EVENT_MINIGAME_PLAY[] = "zMinigame_Play";
inline constexpr char ANALYTIC_EVENT_COMMON_2X_REWARD[] = "zCommon_2XReward";

// Leaderboard texts follow a strict pattern, unlike the events: `lb_id_` and then the rest of the
// constant's name in lower case, so LEADERBOARD_ID_MATCH_3 gives lb_id_match_3.
inline constexpr char LEADERBOARD_ID_SCORE_TOTAL[] = "lb_id_score_total";
inline constexpr char LEADERBOARD_ID_RUSH[] = "lb_id_rush";
inline constexpr char LEADERBOARD_ID_MATCH_3[] = "lb_id_match_3";
inline constexpr char LEADERBOARD_ID_MATCH_RUSH[] = "lb_id_match_rush";
inline constexpr char LEADERBOARD_ID_VTTANK_RICHEST[] = "lb_id_vttank_richest";
inline constexpr char LEADERBOARD_ID_ONET[] = "lb_id_onet";

}  // namespace mirt::CS
