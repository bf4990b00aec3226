#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/ids.h"
#include "core/state/ordered_map.h"
#include "core/state/progress_records.h"
#include "core/state/record.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/time/calendar.h"

namespace mirt {

class BarMoneyYellow;
class Camera;
class Canvas;
class DialogBubble;
class Entity;
class PetAttackBiteBottom;
class PetAttackBiteBottomHigh;
class PetAttackFire;
class PetAttackFrozen;
class PetAttackGhost;
class PetAttackLamp;
class PetAttackPoison;
class PetAttackThunder;
class PetDirector;
class PetKeepFood;
class PetSlowDownMoney;
class PetSwallow;
class SceneObject;
struct M_BossSaved;
struct M_FishSaved;
struct M_FoodSaved;
struct M_GameSaved;
struct M_MoneySaved;
struct M_PetSaved;
struct M_RemoteData;

using EntityList = std::vector<Handle<Entity>>;

template <class Record>
using PerZenTank = std::array<SharedList<Record>, 3>;

// Where the player is, and what the next scene is to do.
struct NavigationState {
  E_Mode modeGame = E_Mode::Adventure;
  int SCENE_ID = 0;  // set by whoever changes the scene, beforehand
  int idVTTankCurrent = 0;
  int idSceneRushCurrent = 0;
  E_LevelId LEVEL_LAST = kAllLevels.last;
  bool isAvailableGameSaved = false;  // the tank about to load resumes its saved run
  bool is1stLaunch = false;
  bool isStartFromSplash = false;
  bool willShowCupInMainMenu = false;
  bool willDoActionAfterLoadingScene = false;  // the main menu is to open the shop
  int levelMatchRush = 0;
  int levelMatchRushLast = 0;
};

// The pace of advertisements and promotions. The counts start afresh at each launch, and the
// remote configuration may replace the rest.
struct AdvertisingState {
  int winsMatch3 = 0;
  int lossesMatch3 = 0;
  int winsOnet = 0;
  int lossesOnet = 0;
  int winsMirt = 0;
  int lossesMirt = 0;
  int pausesMirt = 0;
  int fromMirt = 0;  // how the last adventure tank was left: CS::FROM_WIN and its like

  std::shared_ptr<const M_RemoteData> mRemoteData;
  int ADS_TYPE = 0;
  bool IS_ON_ADS_INTERSTITIAL = true;
  bool IS_ON_ADS_REWARDED = true;
  bool IS_ON_ADS_REWARDED_MAINMENU = true;
  bool IS_ON_ANALYTICS = true;
  bool IS_ON_CROSS_PROMO = true;
  bool IS_ON_SHARE_REWARD = true;
  bool IS_ON_CROSS_PROMO_REWARD = true;
  // A remote frequency can be 0 or -1: guard every remainder.
  int FREQUENCY_CROSS_PROMO_WIN = 2;
  int FREQUENCY_CROSS_PROMO_LOSS = 1;
  int FREQUENCY_ADS_INTERSTITIAL_WIN_START = 3;
  int FREQUENCY_ADS_INTERSTITIAL_WIN_STEP = 4;
  int FREQUENCY_ADS_INTERSTITIAL_LOSS_START = 2;
  int FREQUENCY_ADS_INTERSTITIAL_LOSS_STEP = 3;
  int FREQUENCY_ADS_INTERSTITIAL_PAUSE_STEP = 2;
  int QUANTITY_BUTTON_ADS_TIMES_SEEN_MAX = 10;
};

// Loaded at start-up. Whoever changes a field also saves its key.
struct ProfileState {
  std::string language = "en";
  int age = 0;
  int launchTimes = 0;
  int didAskToRate = 0;
  int FPS = 0;
  float settingSoundDetail = 1;
  float settingMusicDetail = 1;
  bool optionPrivacy_AdsPersonalization = true;
  bool optionPrivacy_SharePersonalData = true;
  bool optionPrivacy_AllowAnalytics = true;
  bool optionPrivacyDidChange = true;

  int level = 1;  // the player's level, not an adventure level
  int score = 0;  // within that level
  int scoreTotal = 0;
  int scoreTotalMatch3 = 0;
  M_Match3Finale match3Finale;
  int moneyYellow = 0;  // diamonds
  int moneyTotalSpentVTTank = 0;
  int uidFishVTTank = 1;  // the next `uuid` of a tank object
  bool didShareRewardBoostGrow = false;
  bool didShareRewardRarePet = false;

  E_LevelId levelId = kAllLevels.first;
  E_LevelId levelMax = kAllLevels.first;
  int levelId_ForReward = 0;  // a first win whose reward the main menu has yet to show, or 0
  // Keyed by `KeyOf` a level, a stage from 0, a pet and a mission.
  OrderedMap<std::string, M_LevelSaved> SAVED_LEVELS;
  OrderedMap<std::string, M_StageSaved> SAVED_STAGES;
  OrderedMap<std::string, M_PetInfo> PETS_INFO;
  OrderedMap<std::string, int> missionStatuses;
  M_RewardOwed rewardOwed;

  std::string dateOpen;
  Timestamp dateNext = 0;  // when tomorrow begins; not stored
  std::vector<M_Reward> dailyRewards;
  std::vector<E_FishId> ARRAY_FISH_SHOP;
  std::vector<bool> shopFish_IsBought;
  std::vector<bool> shopBackdrop_IsBought;
  std::vector<bool> shopMisc_IsBought;
  int shopMoney_ButtonAds_TimesSeen = 0;
  int shopMoney_ButtonAdsMatch3_TimesSeen = 0;

  int QUANTITY_SLOT_PET = 3;
  int QUANTITY_VT_TANK = 1;
  int QUANTITY_SLOT_FISH_VT_TANK = 10;
  int QUANTITY_RUSH_TANK = 1;
  std::vector<E_PetId> ARRAY_SELECTED_PETS_RUSH;
  std::vector<M_VTTank> vtTanks;

  bool mode_Onet_IsUnlocked = false;
  bool mode_Match3_IsUnlocked = false;
  bool mode_Rush_IsUnlocked = false;
  bool mode_MatchRush_IsUnlocked = false;
  bool mode_VTTank_IsUnlocked = false;
  bool didPlayModeOnet = false;
  bool didPlayModeMatch3 = false;
  bool didPlayModeRush = false;
  bool didPlayModeMatchRush = false;
  bool didGuide1 = false;  // of the main menu
  bool didGuide2 = false;  // of the missions
  bool didGuide3 = false;  // of the level selector
};

// The runs that can be resumed. A live object shares its record with its list here.
struct SavedRuns {
  std::shared_ptr<M_GameSaved> mGameSavedAdventure;
  SharedList<M_FishSaved> fishAdventure;
  SharedList<M_PetSaved> petAdventure;  // also the pets chosen for the next level
  SharedList<M_BossSaved> bossAdventure;
  SharedList<M_FoodSaved> foodAdventure;
  SharedList<M_MoneySaved> moneyAdventure;

  SharedList<M_GameSaved> mGameSavedVTTank;
  PerZenTank<M_FishSaved> fishVTTank;
  PerZenTank<M_PetSaved> petVTTank;
  PerZenTank<M_BossSaved> bossVTTank;
  PerZenTank<M_FoodSaved> foodVTTank;
  PerZenTank<M_MoneySaved> moneyVTTank;
};

// What is in the tank now.
struct LiveObjects {
  EntityList fishCurrent_All;
  EntityList fishCurrent_AllSwim;
  EntityList fishCurrent_AllDead;
  EntityList fishCurrent_Guppy;
  EntityList fishCurrent_Mom;
  EntityList fishCurrent_Carnivore;
  EntityList fishCurrent_Ultravore;
  EntityList fishCurrent_Urchin;
  EntityList fishCurrent_UrchinRed;
  EntityList fishCurrent_Starfish;
  EntityList fishCurrent_Clam;
  EntityList fishCurrent_Bottle;
  EntityList fishCurrent_Jelly;
  EntityList moneyCurrent_All;
  EntityList moneyCurrent_Gem1;
  EntityList moneyCurrent_Gem2;
  EntityList bossCurrent;
  EntityList petCurrent;
  EntityList foodsCurrent;
  EntityList foodsCurrent_Food2;
  EntityList foodsCurrent_Food3;
  EntityList foodsCurrent_Food4;

  // The pets that other creatures react to.
  Handle<PetDirector> petDirector;
  Handle<PetSlowDownMoney> petSlowDownMoney;
  Handle<PetAttackLamp> petAttackLamp;
  Handle<PetAttackGhost> petAttackGhost;
  Handle<PetAttackPoison> petAttackPoison;
  Handle<PetAttackFire> petAttackFire;
  Handle<PetSwallow> petSwallow;
  Handle<PetAttackFrozen> petAttackFrozen;
  Handle<PetAttackThunder> petAttackThunder;
  Handle<PetAttackBiteBottom> petAttackBiteBottom;
  Handle<PetAttackBiteBottomHigh> petAttackBiteBottomHigh;
  Handle<PetKeepFood> petKeepFood;
};

// The tank's frame, its touch, and what the rules have worked out.
struct TankState {
  int counter = 0;  // frames since the level started
  // True on every 30th, 10th, 4th and 2nd frame.
  bool isCallingUpdate = false;
  bool isCallingUpdateFast = false;
  bool isCallingUpdateFaster = false;
  bool isCallingUpdateFastest = false;
  float yTopAbove = 0;  // where new creatures enter, above the view
  bool isQuittingFromPaused = false;
  bool hasAliveBoss = false;
  bool isShowingLightPetLamp = false;
  float ratioGunStrength = 1;

  Vec2 pointerDownEventData;        // the screen position of the last press on the tank
  bool didHandlePointDown = false;  // an object under that press has claimed it

  int starsStage = 0;
  std::optional<M_RewardDna> rewardDna;
  std::optional<M_RewardMoney> rewardMoney;
  std::vector<E_PetId> petsUnlocked;
  std::vector<int> ARRAY_SCORE_LEVEL_UP;
  int scoreLevelUp = 0;  // needed to leave the current player level
};

// The objects of the current scene that others need to find.
struct SceneState {
  Handle<Camera> camera;
  Handle<Canvas> canvasCurrentParent;  // popups open under it
  Handle<SceneObject> toastGameplay;
  Handle<SceneObject> goInventoryFish;
  Handle<SceneObject> goInventoryPet;
  Handle<SceneObject> goShop;
  std::vector<Handle<DialogBubble>> listDialogs;
  std::vector<Handle<BarMoneyYellow>> listBarMoneyYellow;
  Vec2 scaleFactor;
  bool isCameraZooming = false;
};

struct ServiceState {
  std::optional<std::string> player;  // the name of whoever is signed in
  bool isLoggedIn = false;
  // The generations of the data on this device and in the cloud: the higher one is loaded.
  int checksumLocal = 0;
  int checksumCloud = 0;
  bool triggerSync = true;  // a save has asked for a synchronisation
  bool isPushingDataToCloud = false;
  bool isErrorLoadingGame = false;
  bool IsAvailableInternet = false;  // when start-up began
  bool didAllowNotification = false;
  int appInstallType = 0;
};

struct GameState : NavigationState,
                   AdvertisingState,
                   ProfileState,
                   SavedRuns,
                   LiveObjects,
                   TankState,
                   SceneState,
                   ServiceState {};

// The one state that the whole game shares. Main thread only.
extern GameState GB;

}  // namespace mirt
