/*
 * Hands the plain data of the shared state to a visitor, one field at a time, as a name and a
 * reference that the visitor may write through. The visitor has to accept each type listed, from
 * `bool` to maps and lists of records, so a generic callable fits best. The list is kept by hand
 * and follows the order of the structs that make up `GameState`: a field added there is not
 * visited until it gets a line here. The live objects and the scene's handles are left out.
 */
#pragma once

#include <string_view>

#include "core/state/creature_records.h"
#include "core/state/gb.h"
#include "core/state/run_records.h"

namespace mirt {

// Calls `visit(name, field)` for each field of `GB` that is plain data. For tools and tests only.
template <class Visitor>
void ForEachField(GameState& state, Visitor&& visit) {
// The field's spelling becomes its name, so `MIRT_VISIT(age)` calls `visit("age", state.age)`, and
// renaming a field changes what the visitor receives. The name views a literal and stays valid
// after the visit. The bare `state.field` compiles only while no two bases of `GameState` share
// that member name.
#define MIRT_VISIT(field) visit(std::string_view(#field), state.field)
  MIRT_VISIT(modeGame);
  MIRT_VISIT(SCENE_ID);
  MIRT_VISIT(idVTTankCurrent);
  MIRT_VISIT(idSceneRushCurrent);
  MIRT_VISIT(LEVEL_LAST);
  MIRT_VISIT(isAvailableGameSaved);
  MIRT_VISIT(is1stLaunch);
  MIRT_VISIT(isStartFromSplash);
  MIRT_VISIT(willShowCupInMainMenu);
  MIRT_VISIT(willDoActionAfterLoadingScene);
  MIRT_VISIT(levelMatchRush);
  MIRT_VISIT(levelMatchRushLast);

  MIRT_VISIT(winsMatch3);
  MIRT_VISIT(lossesMatch3);
  MIRT_VISIT(winsOnet);
  MIRT_VISIT(lossesOnet);
  MIRT_VISIT(winsMirt);
  MIRT_VISIT(lossesMirt);
  MIRT_VISIT(pausesMirt);
  MIRT_VISIT(fromMirt);
  // `mRemoteData` comes before this field in its struct and is skipped.
  MIRT_VISIT(ADS_TYPE);
  MIRT_VISIT(IS_ON_ADS_INTERSTITIAL);
  MIRT_VISIT(IS_ON_ADS_REWARDED);
  MIRT_VISIT(IS_ON_ADS_REWARDED_MAINMENU);
  MIRT_VISIT(IS_ON_ANALYTICS);
  MIRT_VISIT(IS_ON_CROSS_PROMO);
  MIRT_VISIT(IS_ON_SHARE_REWARD);
  MIRT_VISIT(IS_ON_CROSS_PROMO_REWARD);
  MIRT_VISIT(FREQUENCY_CROSS_PROMO_WIN);
  MIRT_VISIT(FREQUENCY_CROSS_PROMO_LOSS);
  MIRT_VISIT(FREQUENCY_ADS_INTERSTITIAL_WIN_START);
  MIRT_VISIT(FREQUENCY_ADS_INTERSTITIAL_WIN_STEP);
  MIRT_VISIT(FREQUENCY_ADS_INTERSTITIAL_LOSS_START);
  MIRT_VISIT(FREQUENCY_ADS_INTERSTITIAL_LOSS_STEP);
  MIRT_VISIT(FREQUENCY_ADS_INTERSTITIAL_PAUSE_STEP);
  MIRT_VISIT(QUANTITY_BUTTON_ADS_TIMES_SEEN_MAX);

  MIRT_VISIT(language);
  MIRT_VISIT(age);
  MIRT_VISIT(launchTimes);
  MIRT_VISIT(didAskToRate);
  MIRT_VISIT(FPS);
  MIRT_VISIT(settingSoundDetail);
  MIRT_VISIT(settingMusicDetail);
  MIRT_VISIT(optionPrivacy_AdsPersonalization);
  MIRT_VISIT(optionPrivacy_SharePersonalData);
  MIRT_VISIT(optionPrivacy_AllowAnalytics);
  MIRT_VISIT(optionPrivacyDidChange);
  MIRT_VISIT(level);
  MIRT_VISIT(score);
  MIRT_VISIT(scoreTotal);
  MIRT_VISIT(scoreTotalMatch3);
  MIRT_VISIT(match3Finale);
  MIRT_VISIT(moneyYellow);
  MIRT_VISIT(moneyTotalSpentVTTank);
  MIRT_VISIT(uidFishVTTank);
  MIRT_VISIT(didShareRewardBoostGrow);
  MIRT_VISIT(didShareRewardRarePet);
  MIRT_VISIT(levelId);
  MIRT_VISIT(levelMax);
  MIRT_VISIT(levelId_ForReward);
  MIRT_VISIT(SAVED_LEVELS);
  MIRT_VISIT(SAVED_STAGES);
  MIRT_VISIT(PETS_INFO);
  MIRT_VISIT(missionStatuses);
  MIRT_VISIT(rewardOwed);
  MIRT_VISIT(dateOpen);
  // Visited although it is not stored: a place in this list does not mean that a field is saved.
  MIRT_VISIT(dateNext);
  MIRT_VISIT(dailyRewards);
  MIRT_VISIT(ARRAY_FISH_SHOP);
  MIRT_VISIT(shopFish_IsBought);
  MIRT_VISIT(shopBackdrop_IsBought);
  MIRT_VISIT(shopMisc_IsBought);
  MIRT_VISIT(shopMoney_ButtonAds_TimesSeen);
  MIRT_VISIT(shopMoney_ButtonAdsMatch3_TimesSeen);
  MIRT_VISIT(QUANTITY_SLOT_PET);
  MIRT_VISIT(QUANTITY_VT_TANK);
  MIRT_VISIT(QUANTITY_SLOT_FISH_VT_TANK);
  MIRT_VISIT(QUANTITY_RUSH_TANK);
  MIRT_VISIT(ARRAY_SELECTED_PETS_RUSH);
  MIRT_VISIT(vtTanks);
  MIRT_VISIT(mode_Onet_IsUnlocked);
  MIRT_VISIT(mode_Match3_IsUnlocked);
  MIRT_VISIT(mode_Rush_IsUnlocked);
  MIRT_VISIT(mode_MatchRush_IsUnlocked);
  MIRT_VISIT(mode_VTTank_IsUnlocked);
  MIRT_VISIT(didPlayModeOnet);
  MIRT_VISIT(didPlayModeMatch3);
  MIRT_VISIT(didPlayModeRush);
  MIRT_VISIT(didPlayModeMatchRush);
  MIRT_VISIT(didGuide1);
  MIRT_VISIT(didGuide2);
  MIRT_VISIT(didGuide3);

  // A live object shares its record with these lists, so a visitor that writes into a record also
  // changes what that object sees. This pointer is null by default, so test it before looking
  // inside.
  MIRT_VISIT(mGameSavedAdventure);
  MIRT_VISIT(fishAdventure);
  MIRT_VISIT(petAdventure);
  MIRT_VISIT(bossAdventure);
  MIRT_VISIT(foodAdventure);
  MIRT_VISIT(moneyAdventure);
  MIRT_VISIT(mGameSavedVTTank);
  // One visit covers all three Zen tanks: the field is an array of three lists.
  MIRT_VISIT(fishVTTank);
  MIRT_VISIT(petVTTank);
  MIRT_VISIT(bossVTTank);
  MIRT_VISIT(foodVTTank);
  MIRT_VISIT(moneyVTTank);

  MIRT_VISIT(counter);
  MIRT_VISIT(isCallingUpdate);
  MIRT_VISIT(isCallingUpdateFast);
  MIRT_VISIT(isCallingUpdateFaster);
  MIRT_VISIT(isCallingUpdateFastest);
  MIRT_VISIT(yTopAbove);
  MIRT_VISIT(isQuittingFromPaused);
  MIRT_VISIT(hasAliveBoss);
  MIRT_VISIT(isShowingLightPetLamp);
  MIRT_VISIT(ratioGunStrength);
  // The position of the press, `pointerDownEventData`, is skipped, so a visitor learns whether a
  // press was claimed but not where it was.
  MIRT_VISIT(didHandlePointDown);
  MIRT_VISIT(starsStage);
  MIRT_VISIT(rewardDna);
  MIRT_VISIT(rewardMoney);
  MIRT_VISIT(petsUnlocked);
  MIRT_VISIT(ARRAY_SCORE_LEVEL_UP);
  MIRT_VISIT(scoreLevelUp);

  // The one field of `SceneState` that is visited; the others are handles, lists of handles and
  // `scaleFactor`.
  MIRT_VISIT(isCameraZooming);

  MIRT_VISIT(player);
  MIRT_VISIT(isLoggedIn);
  MIRT_VISIT(checksumLocal);
  MIRT_VISIT(checksumCloud);
  MIRT_VISIT(triggerSync);
  MIRT_VISIT(isPushingDataToCloud);
  MIRT_VISIT(isErrorLoadingGame);
  MIRT_VISIT(IsAvailableInternet);
  MIRT_VISIT(didAllowNotification);
  MIRT_VISIT(appInstallType);
#undef MIRT_VISIT
}

}  // namespace mirt
