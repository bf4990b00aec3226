/*
 * Loads whole profiles into GB from what the store holds and checks them field by field. LoadVars
 * gives absent keys their defaults and mends damaged values; Repair runs the same kind of mending
 * on GB directly and returns 0 when nothing had to change. Several tests save values under their
 * raw keys, call Reload and look at the fields that come out.
 */
#include "core/persistence/stored_keys.h"

#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "core/daily/dates.h"
#include "core/persistence/defaults.h"
#include "core/persistence/repair.h"
#include "core/persistence/save.h"
#include "core/state/cs_progress.h"
#include "core/state/gb_fields.h"
#include "support/profile_test.h"

namespace mirt {
namespace {

using namespace UtilsMirt;
using testing::ElementsAre;

class StoredKeysTest : public ProfileTest {
 protected:
  // Emptying GB first means that what a test then sees comes from the stores or the defaults.
  // triggerSync starts as false, so a true afterwards was set by LoadVars.
  static void Reload() {
    GB = {};
    GB.triggerSync = false;
    LoadVars();
  }

  static std::map<std::string_view, std::string> Snapshot() {
    std::map<std::string_view, std::string> fields;
    ForEachField(GB, [&](std::string_view name, const auto& field) {
      // The field arrives as a const reference, so the type must be spelled with const and & to
      // match. Timestamps are left out of the comparison.
      if constexpr (!std::is_same_v<decltype(field), const Timestamp&>)
        fields[name] = json::ToText(field);
    });
    return fields;
  }

  static std::shared_ptr<M_FishSaved> Fish(E_FishId id, int uuid) {
    return std::make_shared<M_FishSaved>(M_FishSaved{.mEntitySaved = {.uuid = uuid}, .fishId = id});
  }

  static int Repair() {
    GameState defaults;
    InitVarsDefault_Extra(defaults);
    return RepairProfile(GB, defaults);
  }
};

TEST_F(StoredKeysTest, ANewProfileLoadsAsItWasMadeAndNeedsNoRepair) {
  EXPECT_EQ(Repair(), 0);
  auto made = Snapshot();
  Reload();
  auto loaded = Snapshot();
  // These four are not read back from the store, so they may differ after a load.
  for (const char* unstored :
       {"ARRAY_SCORE_LEVEL_UP", "scoreLevelUp", "checksumLocal", "checksumCloud"}) {
    made.erase(unstored);
    loaded.erase(unstored);
  }
  EXPECT_EQ(loaded, made);
  EXPECT_THAT(GB.shopBackdrop_IsBought, ElementsAre(true, false, false, false, false));
  // The fallback is the opposite of the expected value, so a key that was never stored would fail
  // here.
  EXPECT_FALSE(Load("ksIs1stPlay", true));
  EXPECT_FALSE(Load("ksIsAvailableGameSavedVttank3", true));
  EXPECT_FALSE(CheckLoadExisted("ksPrivacyAge"));
}

// Saves from before a key existed lack it, and must load as a new player would have it.
TEST_F(StoredKeysTest, AnAbsentKeyLoadsAsItsDefault) {
  device->GetSaveStore().Clear();
  Reload();
  EXPECT_EQ(GB.FPS, 60);
  EXPECT_EQ(GB.settingSoundDetail, 1);
  EXPECT_EQ(GB.settingMusicDetail, 1);
  EXPECT_EQ(GB.age, 0);
  EXPECT_TRUE(GB.optionPrivacy_AllowAnalytics && GB.optionPrivacy_AdsPersonalization &&
              GB.optionPrivacy_SharePersonalData && GB.optionPrivacyDidChange);
  EXPECT_EQ(GB.level, 1);
  EXPECT_EQ(GB.uidFishVTTank, 1);
  EXPECT_EQ(GB.levelId, E_LevelId::_1_1);
  EXPECT_EQ(GB.levelMax, E_LevelId::_1_1);
  EXPECT_EQ(GB.QUANTITY_SLOT_PET, 3);
  EXPECT_EQ(GB.QUANTITY_VT_TANK, 1);
  EXPECT_EQ(GB.QUANTITY_SLOT_FISH_VT_TANK, 10);
  EXPECT_EQ(GB.QUANTITY_RUSH_TANK, 1);
  EXPECT_FALSE(GB.didGuide1 || GB.mode_VTTank_IsUnlocked || GB.didShareRewardRarePet);

  EXPECT_EQ(GB.SAVED_LEVELS.size(), 45u);
  EXPECT_EQ(GB.SAVED_LEVELS.At("45").stars, 0);
  EXPECT_TRUE(GB.SAVED_STAGES.Contains("0") && GB.SAVED_STAGES.Contains("4"));
  EXPECT_EQ(GB.SAVED_STAGES.size(), 5u);
  // Pets are keyed by id, and 1150000 to 1150025 make 26.
  EXPECT_TRUE(GB.PETS_INFO.Contains("1150000") && GB.PETS_INFO.Contains("1150025"));
  EXPECT_EQ(GB.PETS_INFO.size(), 26u);
  EXPECT_EQ(GB.missionStatuses.size(), 8u);
  EXPECT_EQ(GB.missionStatuses.At("7"), CS::MISSION_STATUS_LOCKED);
  EXPECT_THAT(GB.shopFish_IsBought, ElementsAre(false, false, false, false, false, false));
  EXPECT_THAT(GB.shopBackdrop_IsBought, ElementsAre(true, false, false, false, false));
  EXPECT_EQ(GB.shopMisc_IsBought.size(), 6u);
  EXPECT_EQ(GB.ARRAY_FISH_SHOP.size(), 6u);
  EXPECT_EQ(GB.dailyRewards.size(), 7u);
  EXPECT_EQ(GB.vtTanks.size(), 3u);
  EXPECT_EQ(GB.mGameSavedVTTank.size(), 3u);
  EXPECT_EQ(GB.dateOpen, FormatDateTime(CalendarNow()));
  EXPECT_EQ(Repair(), 0);
  // Loading used the default level without storing it, so the key is still absent.
  EXPECT_FALSE(CheckLoadExisted("ksPlayerLevel"));
}

TEST_F(StoredKeysTest, AFieldIsSavedUnderItsKeyAndMirroredUnlessItIsThisDevices) {
  GB.fishVTTank[2] = {Fish(E_FishId::Clam, 0)};
  GB.didGuide2 = true;
  // SaveField is given no key and finds it by the field, here one element of an array: index 2
  // becomes the ending of ksFishVtTank2.
  SaveField(GB.fishVTTank[2]);
  SaveField(GB.didGuide2);
  EXPECT_EQ(LoadExisted<SharedList<M_FishSaved>>("ksFishVtTank2").size(), 1u);
  EXPECT_TRUE(stores::IsInCloud("ksFishVtTank2.value0"));
  EXPECT_TRUE(Load("ksLocalDidGuide2", false));
  EXPECT_FALSE(stores::IsInCloud("ksLocalDidGuide2"));
}

TEST_F(StoredKeysTest, ResumeFlagsComeFromANewerCloudWithTheirRuns) {
  SaveBool("ksIsAvailableGameSavedVttank1", true, true, true);
  GB.IsAvailableInternet = true;
  GB.checksumCloud = GB.checksumLocal + 1;
  // Reload would not do here: it empties GB, and with it the connection and the counter just set.
  LoadVars();
  EXPECT_TRUE(Load("ksIsAvailableGameSavedVttank1", false));
}

TEST_F(StoredKeysTest, AnOlderProfileGainsTheNewestPet) {
  OrderedMap<std::string, M_PetInfo> pets;
  // The loop stops before 1150025, so just the newest pet is missing. The 9 shows that the stored
  // pets are kept when it is added.
  for (int id = 1150000; id < 1150025; ++id) pets[KeyOf(id)] = {.dna = 9};
  Save("ksPetsInfo", pets);
  Reload();
  EXPECT_TRUE(GB.triggerSync);
  EXPECT_TRUE(LoadExisted<decltype(pets)>("ksPetsInfo").Contains("1150025"));
  EXPECT_EQ(GB.PETS_INFO.At("1150024").dna, 9);
}

TEST_F(StoredKeysTest, NewObjectsNeverGetAStoredId) {
  Save("ksFishVtTank1", SharedList<M_FishSaved>{Fish(E_FishId::Goldie, 40)});
  Reload();
  // The counter moves to one above the highest stored id. Money shares it with fish, so an id of
  // 70 there takes it to 71.
  EXPECT_EQ(GB.uidFishVTTank, 41);
  Save("ksMoneyAdventure", std::vector<M_MoneySaved>{{.uuid = 70, .moneyId = E_MoneyId::Coin1}});
  Reload();
  EXPECT_EQ(GB.uidFishVTTank, 71);
}

TEST_F(StoredKeysTest, ADamagedProfileKeepsAllThatIsSound) {
  Save("ksPlayerLevel", 9000);
  Save("ksPlayerMoneyYellow", 1234);
  Save("ksLevelId", -3);
  Save("ksFPS", 0);
  Save("ksSavedLevels", OrderedMap<std::string, M_LevelSaved>{{"2", {2}}, {"3", {77}}});
  Save("ksShopMisc_IsBought", std::vector{true});
  Save("ksFishShop", std::vector{E_FishId::Goldie, E_FishId::Guppy_Tesla});
  // There are five backdrops, 0 to 4, so 5 is out of range. It alone falls back to the default,
  // and the teleports stay enabled.
  Save("ksVtTank", std::vector<M_VTTank>{{.isEnabledTeleports = true, .idBackdrop = 5}});
  Save("ksGameSavedVTTank", std::vector<M_GameSaved>{});
  Save("ksFishVtTank0", SharedList<M_FishSaved>{Fish(E_FishId{5}, 1), Fish(E_FishId::Jelly, 2)});
  Save("ksGameSavedAdventure", M_GameSaved{.moneyGreen = 500, .foodQuality = E_FoodQuality::Two});
  Reload();

  // A level too high is cut to 300, and 77 stars to 3, while -3 as a level id and 0 as FPS give
  // way to the defaults.
  EXPECT_EQ(GB.level, 300);
  EXPECT_EQ(GB.moneyYellow, 1234);
  EXPECT_EQ(GB.levelId, E_LevelId::_1_1);
  EXPECT_EQ(GB.FPS, 60);
  EXPECT_EQ(GB.SAVED_LEVELS.size(), 45u);
  EXPECT_EQ(GB.SAVED_LEVELS.At("2").stars, 2);
  EXPECT_EQ(GB.SAVED_LEVELS.At("3").stars, 3);
  EXPECT_THAT(GB.shopMisc_IsBought, ElementsAre(true, false, false, false, false, false));
  EXPECT_EQ(GB.ARRAY_FISH_SHOP.size(), 6u);
  EXPECT_NE(GB.ARRAY_FISH_SHOP[1], E_FishId::Guppy_Tesla);
  EXPECT_THAT(GB.vtTanks,
              ElementsAre(M_VTTank{.isEnabledTeleports = true}, M_VTTank{}, M_VTTank{}));
  EXPECT_EQ(GB.mGameSavedVTTank.size(), 3u);
  // The fish with the unknown id 5 is dropped, and the sound one moves up to place 0.
  ASSERT_EQ(GB.fishVTTank[0].size(), 1u);
  EXPECT_EQ(GB.fishVTTank[0][0]->fishId, E_FishId::Jelly);
  EXPECT_EQ(GB.mGameSavedAdventure->moneyGreen, 500);
  EXPECT_EQ(GB.mGameSavedAdventure->gunId, E_GunId::Gun1);
  EXPECT_EQ(GB.mGameSavedAdventure->isUnlockToolbarSlot.size(), 7u);
  // Loading has mended everything that a repair looks for, so running one again changes nothing.
  EXPECT_EQ(Repair(), 0);
}

TEST_F(StoredKeysTest, ACreatureIsRepairedInside) {
  // This pointer shares the fish with the list in GB, so it shows what Repair changes in place.
  const auto fish = GB.fishAdventure.emplace_back(Fish(E_FishId::Goldie, 1));
  fish->mEntitySaved.x = std::numeric_limits<float>::infinity();
  fish->mEntitySaved.stateAnimation = E_AnimationState{99};
  fish->timesFedPerDay = {3, 1};
  Repair();
  // The infinite position and the unknown animation go back to their defaults, but the id is kept.
  EXPECT_EQ(fish->mEntitySaved, M_EntitySaved{.uuid = 1});
  // The two counts stay in front, and four zeros fill the list up to 6.
  EXPECT_THAT(fish->timesFedPerDay, ElementsAre(3, 1, 0, 0, 0, 0));
}

}  // namespace
}  // namespace mirt
