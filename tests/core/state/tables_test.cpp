/*
 * Pins the id numbers, field names and table rows that saves and balance rest on, so that an edit
 * which shifts one of them fails here. The tests of ids, records and growth stages need no set-up,
 * while those that read the CS tables run on the profile fixture.
 */
#include <gmock/gmock.h>

#include "core/persistence/json.h"
#include "core/state/cs_fish.h"
#include "core/state/cs_language.h"
#include "core/state/cs_levels.h"
#include "core/state/cs_pets.h"
#include "core/state/gb_fields.h"
#include "core/state/id_names.h"
#include "support/profile_test.h"

namespace mirt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using TablesTest = ProfileTest;

// Saves store these numbers, not the names. If one changed, an old save would load as a different
// pet, fish or level.
TEST(IdsTest, KeepTheNumbersThatSavesHold) {
  EXPECT_EQ(KeyOf(E_PetId::DropMoney), "1150001");
  EXPECT_EQ(ToInt(E_PetId::AttackPopOutXtra), 1150025);
  EXPECT_EQ(ToInt(E_FishId::Jelly_Colorful), 3000050);
  EXPECT_EQ(ToInt(E_FishId::Ultravore_Landlord), 3000064);
  EXPECT_EQ(ToInt(E_MoneyId::Gem8), 1100011);
  EXPECT_EQ(ToInt(E_FoodQuality::Seven), 1000007);
  // Levels count from 1 with nine to a world: 2 * 9 + 4 = 22.
  EXPECT_EQ(ToInt(E_LevelId::_3_4), 22);
  EXPECT_EQ(ToInt(E_AttackId::AttackBiteBottomHigh), 45);
  EXPECT_EQ(ToInt(E_AnimationState::IntroTalk), 25);
}

TEST(IdsTest, AreFoundByName) {
  EXPECT_EQ(IdNamed(kAllFish, "Ultravore_Landlord"), E_FishId::Ultravore_Landlord);
  EXPECT_EQ(IdNamed(kAllBosses, "Two"), E_BossId::Two);
  EXPECT_EQ(IdNamed(kAllMoney, "Gem8"), E_MoneyId::Gem8);
  // Goldie is a fish, so the search among pets finds nothing and gives an empty result rather than
  // some default id.
  EXPECT_EQ(IdNamed(kAllPets, "Goldie"), std::nullopt);
}

TEST(RecordsTest, AreWrittenUnderTheirFieldNamesInOrder) {
  M_BossSaved boss{.bossId = E_BossId::Seven, .segmentPoses = {{1, 2, 3}}};
  boss.mEntitySaved.uuid = 7;
  const std::string text = json::ToText(boss);
  EXPECT_THAT(text, StartsWith(R"({"mEntitySaved":{"uuid":7,"uuidFood":0,"isInited":false,)"));
  // Seven is written as 6, one less than its name says. The leading brace closes mEntitySaved, so
  // this also proves that bossId follows it directly.
  EXPECT_THAT(text, HasSubstr(R"(},"bossId":6,"health":0,)"));
  EXPECT_THAT(text, HasSubstr(R"("segmentPoses":[{"x":1)"));
  M_BossSaved read;
  json::ReadText(text, read);
  EXPECT_EQ(read, boss);
}

TEST(FishDataTest, DropFollowsTheGrowthStage) {
  using enum E_FishChildId;
  struct Case {
    E_FishId type;
    E_FishChildId stage;
    E_MoneyId drop;
    float seconds;
  };
  // Marker values: a case that expects them back shows that SetFishType left the field alone. A
  // small Mom loses her drop but keeps the 99 seconds, a Goldie without a stage keeps the drop but
  // gets 8 seconds, and an Urchin keeps both.
  constexpr E_MoneyId kOldDrop = E_MoneyId::Gem8;
  constexpr float kOldSeconds = 99;
  for (const auto& [type, stage, drop, seconds] : std::vector<Case>{
           {E_FishId::Goldie, Small, E_MoneyId::None, 8},
           {E_FishId::Goldie, King, E_MoneyId::Gem4, 8},
           {E_FishId::Goldie, None, kOldDrop, 8},
           {E_FishId::Piranha, Star, E_MoneyId::Gem5, 9},
           {E_FishId::Mom, Small, E_MoneyId::None, kOldSeconds},
           {E_FishId::Mom, Large, E_MoneyId::GuppySmall, 20},
           {E_FishId::Urchin, Small, kOldDrop, kOldSeconds},
           {E_FishId::Guppy_Hologram, Large, kOldDrop, kOldSeconds},
       }) {
    M_FishData fish{
        .fishChildId = stage, .dropMoneyType_Game = kOldDrop, .dropMoneyTimer_Game = kOldSeconds};
    // The result depends on fishChildId, so the stage has to be in place before the type is set.
    fish.SetFishType(type);
    EXPECT_EQ(fish.dropMoneyType_Game, drop) << NameOf(type) << ToInt(stage);
    EXPECT_EQ(fish.dropMoneyTimer_Game, seconds) << NameOf(type) << ToInt(stage);
  }
}

TEST_F(TablesTest, LevelsLineUpWithTheirIds) {
  const M_LevelData& first = CS::DATA_LEVEL.At(E_LevelId::_1_1);
  EXPECT_TRUE(first.bossIds_1stTime.empty());
  EXPECT_FALSE(first.slot2);
  const M_LevelData& last = CS::DATA_LEVEL.At(E_LevelId::_5_9);
  EXPECT_EQ(last.goalMoney, 90000);
  EXPECT_EQ(last.slot3->fishId, E_FishId::Terrijaw);
  EXPECT_THAT(last.bossIds_NextTimes, ElementsAre(E_BossId::Eight, E_BossId::Nine));
  EXPECT_EQ(CS::DATA_RUSH[1].percentRewardRush, 7.5f);
}

TEST_F(TablesTest, AFishKeepsItsRowWhenTheTablesAreRebuilt) {
  const auto row = CS::DATA_FISH.At(E_FishId::Clam_Rainbow);
  // The stage is changed before the rebuild and has to outlast it: InitVarsWithLanguages may
  // refresh the tables but not reset a row's stage.
  row->fishChildId = E_FishChildId::Large;
  CS::InitVarsWithLanguages();
  EXPECT_EQ(row->fishChildId, E_FishChildId::Large);
  EXPECT_EQ(CS::DATA_FISH.At(E_FishId::Clam_Rainbow)->dropMoneyType_Game, E_MoneyId::Gem6);
  EXPECT_EQ(CS::DATA_FISH.size(), 57u);
  EXPECT_EQ(CS::DATA_PET.size(), 25u);
  EXPECT_EQ(CS::TIPS.size(), 8u);
  EXPECT_EQ(CS::SHOP_MISC.size(), 6u);
}

}  // namespace
}  // namespace mirt
