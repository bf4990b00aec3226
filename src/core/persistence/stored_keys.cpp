#include "core/persistence/stored_keys.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/persistence/defaults.h"
#include "core/persistence/repair.h"
#include "core/persistence/reward_owed.h"
#include "core/persistence/save.h"
#include "core/persistence/sync.h"
#include "core/persistence/unfinished_finale.h"
#include "core/state/creature_records.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "core/state/run_records.h"
#include "engine/base/log.h"

namespace mirt {
namespace {

using namespace CS;
using namespace UtilsMirt;

struct Handling {
  bool isMirrored = true;
  bool isInNewProfile = true;
  bool isLoadedWithProfile = true;
};

constexpr Handling kThisDevice{.isMirrored = false, .isInNewProfile = false};
constexpr Handling kOnceAnswered{.isInNewProfile = false};
constexpr Handling kReadByStartup{.isInNewProfile = false, .isLoadedWithProfile = false};

// A field of `GB`, of whatever type, and the key that it is stored under.
class StoredField {
 public:
  template <class T>
  StoredField(std::string key, T& field, Handling handling = {})
      : key_(std::move(key)),
        field_(&field),
        handling_(handling),
        save_(SaveAs<T>),
        load_(LoadAs<T>) {}

  const void* Address() const { return field_; }
  // A container is spread over cloud entries such as "key.count".
  bool Owns(std::string_view entry) const { return entry.substr(0, entry.find('.')) == key_; }
  const Handling& GetHandling() const { return handling_; }
  void Save() const { save_(*this); }
  // What the field holds now is the default.
  void Load() const { load_(*this); }

 private:
  template <class T>
  static void SaveAs(const StoredField& self) {
    SaveValue(self.key_, *static_cast<const T*>(self.field_), self.handling_.isMirrored);
  }
  template <class T>
  static void LoadAs(const StoredField& self) {
    T& field = *static_cast<T*>(self.field_);
    // Every profile is born with this value, so a newer one that lacks it has lost it.
    if constexpr (json::Scalar<T>) {
      if (self.handling_.isInNewProfile && stores::StartedOnline() && stores::IsCloudNewer() &&
          !stores::IsInCloud(self.key_)) {
        stores::ReportDamagedCloud(self.key_);
        field = UtilsMirt::Load(self.key_, std::move(field));
        return;
      }
    }
    field = LoadValue(self.key_, std::move(field), self.handling_.isMirrored);
  }

  std::string key_;
  void* field_;
  Handling handling_;
  void (*save_)(const StoredField&);
  void (*load_)(const StoredField&);
};

std::vector<StoredField> ListStoredFields() {
  std::vector<StoredField> fields = {
      {KEYSAVED_LANGUAGE, GB.language, kReadByStartup},
      {KEYSAVED_TIMES_LAUNCH, GB.launchTimes, kReadByStartup},

      {KEYSAVED_LOCAL_DID_GUIDE_1, GB.didGuide1, kThisDevice},
      {KEYSAVED_LOCAL_DID_GUIDE_2, GB.didGuide2, kThisDevice},
      {KEYSAVED_LOCAL_DID_GUIDE_3, GB.didGuide3, kThisDevice},
      {KEYSAVED_LOCAL_DID_PLAY_MODE_ONET, GB.didPlayModeOnet, kThisDevice},
      {KEYSAVED_LOCAL_DID_PLAY_MODE_MATCH3, GB.didPlayModeMatch3, kThisDevice},
      {KEYSAVED_LOCAL_DID_PLAY_MODE_RUSH, GB.didPlayModeRush, kThisDevice},
      {KEYSAVED_LOCAL_DID_PLAY_MODE_MATCH_RUSH, GB.didPlayModeMatchRush, kThisDevice},

      {KEYSAVED_FPS, GB.FPS},
      {KEYSAVED_SETTING_SOUND_DETAIL, GB.settingSoundDetail},
      {KEYSAVED_SETTING_MUSIC_DETAIL, GB.settingMusicDetail},
      {KEYSAVED_PRIVACY_AGE, GB.age, kOnceAnswered},
      {KEYSAVED_PRIVACY_ALLOW_ANALYTICS, GB.optionPrivacy_AllowAnalytics, kOnceAnswered},
      {KEYSAVED_PRIVACY_ADS_PERSONALIZATION, GB.optionPrivacy_AdsPersonalization, kOnceAnswered},
      {KEYSAVED_PRIVACY_SHARE_PERSONAL_DATA, GB.optionPrivacy_SharePersonalData, kOnceAnswered},
      {KEYSAVED_PRIVACY_DID_CHANGE, GB.optionPrivacyDidChange, kOnceAnswered},

      {KEYSAVED_PLAYER_LEVEL, GB.level},
      {KEYSAVED_PLAYER_LEVEL_FOR_REWARD, GB.levelId_ForReward},
      {KEYSAVED_PLAYER_SCORE, GB.score},
      {KEYSAVED_PLAYER_SCORE_TOTAL, GB.scoreTotal},
      {KEYSAVED_PLAYER_MONEY_YELLOW, GB.moneyYellow},
      {KEYSAVED_MATCH_3_SCORE_TOTAL, GB.scoreTotalMatch3},
      {KEYSAVED_MATCH_3_FINALE, GB.match3Finale},
      {KEYSAVED_VTTANK_MONEY_TOTAL_SPENT, GB.moneyTotalSpentVTTank},
      {KEYSAVED_LEVEL_ID, GB.levelId},
      {KEYSAVED_LEVEL_MAX, GB.levelMax},
      {KEYSAVED_SAVED_STAGES, GB.SAVED_STAGES},
      {KEYSAVED_SAVED_LEVELS, GB.SAVED_LEVELS},

      {KEYSAVED_QUANTITY_SLOT_PET, GB.QUANTITY_SLOT_PET},
      {KEYSAVED_SHOP_FISH_IS_BOUGHT, GB.shopFish_IsBought},
      {KEYSAVED_SHOP_BACKDROP_IS_BOUGHT, GB.shopBackdrop_IsBought},
      {KEYSAVED_SHOP_MISC_IS_BOUGHT, GB.shopMisc_IsBought},
      {KEYSAVED_SHOP_MONEY_BUTTON_ADS_TIMES_SEEN, GB.shopMoney_ButtonAds_TimesSeen},
      {KEYSAVED_SHOP_MONEY_BUTTON_ADS_MATCH3_TIMES_SEEN, GB.shopMoney_ButtonAdsMatch3_TimesSeen},
      {KEYSAVED_QUANTITY_RUSH_TANK, GB.QUANTITY_RUSH_TANK},
      {KEYSAVED_QUANTITY_VT_TANK, GB.QUANTITY_VT_TANK},
      {KEYSAVED_QUANTITY_SLOT_FISH_VT_TANK, GB.QUANTITY_SLOT_FISH_VT_TANK},

      {KEYSAVED_DID_ASK_TO_RATE, GB.didAskToRate},
      {KEYSAVED_DID_SHARE_REWARD_RARE_PET, GB.didShareRewardRarePet},
      {KEYSAVED_DID_SHARE_REWARD_BOOST_GROW, GB.didShareRewardBoostGrow},
      {KEYSAVED_MODE_ONET_IS_UNLOCKED, GB.mode_Onet_IsUnlocked},
      {KEYSAVED_MODE_MATCH3_IS_UNLOCKED, GB.mode_Match3_IsUnlocked},
      {KEYSAVED_MODE_RUSH_IS_UNLOCKED, GB.mode_Rush_IsUnlocked},
      {KEYSAVED_MODE_MATCH_RUSH_IS_UNLOCKED, GB.mode_MatchRush_IsUnlocked},
      {KEYSAVED_MODE_VTTANK_IS_UNLOCKED, GB.mode_VTTank_IsUnlocked},

      {KEYSAVED_UUID_FISH_VTTANK, GB.uidFishVTTank},
      {KEYSAVED_PETS_INFO, GB.PETS_INFO},
      {KEYSAVED_MISSION_STATUSES, GB.missionStatuses},
      {KEYSAVED_REWARD_OWED, GB.rewardOwed},
      {KEYSAVED_FISH_SHOP, GB.ARRAY_FISH_SHOP},
      {KEYSAVED_DAILY_REWARDS, GB.dailyRewards},
      {KEYSAVED_DATE_OPEN, GB.dateOpen},
      {KEYSAVED_PETS_SELECTED_RUSH, GB.ARRAY_SELECTED_PETS_RUSH},

      {KEYSAVED_PETS_SELECTED_ADVENTURE, GB.petAdventure},
      {KEYSAVED_FISH_ADVENTURE, GB.fishAdventure},
      {KEYSAVED_BOSS_ADVENTURE, GB.bossAdventure},
      {KEYSAVED_FOOD_ADVENTURE, GB.foodAdventure},
      {KEYSAVED_MONEY_ADVENTURE, GB.moneyAdventure},
      {KEYSAVED_GAMESAVED_ADVENTURE, GB.mGameSavedAdventure},
      {KEYSAVED_GAMESAVED_VTTANK, GB.mGameSavedVTTank},
      {KEYSAVED_VT_TANK, GB.vtTanks},
  };
  for (int tank = 0; tank < QUANTITY_VT_TANK_MAX; ++tank) {
    const std::string index = std::to_string(tank);
    fields.emplace_back(KEYSAVED_BOSS_VT_TANK + index, GB.bossVTTank[tank]);
    fields.emplace_back(KEYSAVED_PETS_SELECTED_VT_TANK + index, GB.petVTTank[tank]);
    fields.emplace_back(KEYSAVED_FISH_VT_TANK + index, GB.fishVTTank[tank]);
    fields.emplace_back(KEYSAVED_FOOD_VT_TANK + index, GB.foodVTTank[tank]);
    fields.emplace_back(KEYSAVED_MONEY_VT_TANK + index, GB.moneyVTTank[tank]);
  }
  return fields;
}

const std::vector<StoredField>& StoredFields() {
  static const std::vector<StoredField> fields = ListStoredFields();
  return fields;
}

// No field holds these: the buttons that resume a run read them when they are pressed.
constexpr const char* kResumeFlags[] = {
    KEYSAVED_IS_AVAILABLE_GAME_SAVED_ADVENTURE,
    KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_1,
    KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_2,
    KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_3,
};

bool IsLoadedOnDemand(std::string_view entry) {
  return entry != KEYSAVED_CHECKSUM_CLOUD && !IsOfStoredField(entry);
}

// The resume flags and the mini-games' keys are loaded only when they are needed. The counters may
// have met by then, and this device's stale value would be read and go on to replace the cloud's.
void SettleKeysLoadedOnDemand() {
  for (const char* flag : kResumeFlags) LoadBool(flag, false);
  if (stores::StartedOnline() && stores::IsCloudNewer()) {
    stores::CopyScalarsFromCloud(IsLoadedOnDemand);
  }
}

// A profile from before the newest pet gains its entry.
void CheckValidPetsInfo(const ProfileState& defaults) {
  if (GB.PETS_INFO.size() == defaults.PETS_INFO.size()) return;
  GB.PETS_INFO[KeyOf(E_PetId::AttackPopOutXtra)];
  SaveField(GB.PETS_INFO);
  GB.triggerSync = true;
}

}  // namespace

bool IsOfStoredField(std::string_view entry) {
  const auto owns = [entry](const StoredField& field) { return field.Owns(entry); };
  return std::ranges::any_of(StoredFields(), owns);
}

void InitVarsDefault() {
  SaveBool(KEYSAVED_IS_1ST_PLAY, false);
  SaveField(GB.language);
  GB.checksumLocal = 0;
  Save(KEYSAVED_CHECKSUM_LOCAL, GB.checksumLocal);
  for (const char* flag : kResumeFlags) SaveBool(flag, false);
  InitVarsDefault_Extra(GB);
  for (const StoredField& field : StoredFields()) {
    if (field.GetHandling().isInNewProfile) field.Save();
  }
  SyncData(false);
}

void LoadVars() {
  InitVarsDefault_Extra(GB);
  for (const StoredField& field : StoredFields()) {
    if (field.GetHandling().isLoadedWithProfile) field.Load();
  }
  SettleKeysLoadedOnDemand();

  GameState defaults;
  InitVarsDefault_Extra(defaults);
  CheckValidPetsInfo(defaults);
  RepairProfile(GB, defaults);
  // Left by a game that ended during a win's finale, or between a win and its payment. Unless it
  // had gone up before that game ended, this device alone holds the win now, so it goes up at once:
  // another device would take the profile without it, and this one would drop it with its waiting
  // writes. Push mode uploads it with the rest.
  const bool isSettled = SettleMatch3Finale();
  const bool isPaid = UtilsMirt::PayRewardOwed();
  if ((isSettled || isPaid) && !GB.isPushingDataToCloud) SyncData(false);
}

void SaveFieldAt(const void* address) {
  for (const StoredField& field : StoredFields()) {
    if (field.Address() == address) return field.Save();
  }
  Panic("SaveField was given something that has no stored key.");
}

}  // namespace mirt
