/*
 * Checks how values are written to the local store and the cloud, and which of the two a load
 * believes. SaveValue writes to both by default, Save just to the local store. A load that may use
 * the cloud prefers it when the device is online and checksumCloud is above checksumLocal, so the
 * tests set these fields of GB by hand. Others damage one side and check how much of it still
 * counts.
 */
#include "core/persistence/save.h"

#include <gtest/gtest.h>

#include "core/state/gb_fields.h"
#include "platform/cloud.h"
#include "support/test_platform.h"

namespace mirt::UtilsMirt {
namespace {

using platform::Document;
using Ints = std::vector<int>;
using Levels = OrderedMap<std::string, M_LevelSaved>;

class SaveTest : public testing::Test {
 protected:
  // GB is global, so it is reset before and after a test to keep one test's state from reaching
  // the next.
  SaveTest() {
    GB = {};
    GB.IsAvailableInternet = true;
  }
  ~SaveTest() override { GB = {}; }

  static void MakeCloudNewer() { GB.checksumCloud = GB.checksumLocal + 1; }
  platform::CloudStore& Cloud() { return device->GetCloud(); }

  TestPlatform device;
};

TEST_F(SaveTest, TheCloudFormatIsFixed) {
  SaveValue("list", Ints{1, 2, 3});
  SaveValue("list", std::vector{E_PetId::None});
  SaveValue("levels", Levels{{"9", {2}}, {"10", {3}}});
  SaveValue("reward", M_Reward{.quantity = 8});

  EXPECT_EQ(Cloud().GetInt("list.count"), 1);
  EXPECT_EQ(Cloud().GetInt("list.value0"), 1150000);
  // The shorter list leaves the old third value behind; the count alone tells a load where to
  // stop.
  EXPECT_EQ(Cloud().GetInt("list.value2"), 3);
  // Entries keep their order of insertion, counted from 0. Sorted as text, "10" would come before
  // "9" and be key0.
  EXPECT_EQ(Cloud().GetString("levels.key1"), "10");
  EXPECT_EQ(Cloud().GetString("levels.value1"), R"({"stars":3})");
  EXPECT_EQ(Cloud().GetString("reward"), R"({"petId":1150000,"moneyId":1100000,"quantity":8})");
  MakeCloudNewer();
  EXPECT_EQ(LoadValue("list", Ints{}), Ints{1150000});
}

TEST_F(SaveTest, RecordsComeBackEqualThroughEitherStore) {
  M_BossSaved boss;
  // A fraction with no exact binary form, a value near the limit of float and, below, one under
  // its normal range must survive being written as text.
  boss.mEntitySaved.x = 0.1f;
  boss.mEntitySaved.y = -3.4e38f;
  boss.segmentPoses = {{1, 2, 1e-40f}, {}};
  SaveValue("bosses", SharedList<M_BossSaved>{std::make_shared<M_BossSaved>(boss)});
  Cloud().Upload();
  device.Restart();
  EXPECT_EQ(*LoadValue("bosses", SharedList<M_BossSaved>{}).at(0), boss);

  device->GetSaveStore().Clear();
  Cloud().Fetch();
  device->Poll();
  MakeCloudNewer();
  EXPECT_EQ(*LoadValue("bosses", SharedList<M_BossSaved>{}).at(0), boss);
  EXPECT_EQ(LoadExisted<std::vector<M_BossSaved>>("bosses").at(0), boss);
}

TEST_F(SaveTest, EveryPlainFieldOfTheSharedStateConvertsBothWays) {
  ForEachField(GB, [](std::string_view name, auto& field) {
    const std::string text = json::ToText(field);
    if (text == "null") return;
    EXPECT_EQ(json::ReadText(text, field), json::Fit::Whole) << name;
    EXPECT_EQ(json::ToText(field), text) << name;
  });
}

TEST_F(SaveTest, TheCloudWinsOnlyWhenMirroredOnlineAndNewer) {
  struct Case {
    bool isCloud, isOnline;
    int checksumCloud, expected;
  };
  GB.checksumLocal = 5;
  for (const Case& c : {Case{true, true, 6, 2},
                        {true, true, 5, 1},
                        {true, true, 4, 1},
                        {true, false, 6, 1},
                        {false, true, 6, 1}}) {
    SaveInt("n", 1, false);
    // The last flag keeps this out of the local store, so 1 marks the local value and 2 the
    // cloud's.
    SaveInt("n", 2, true, true);
    GB.IsAvailableInternet = c.isOnline;
    GB.checksumCloud = c.checksumCloud;
    EXPECT_EQ(LoadInt("n", 0, c.isCloud), c.expected);
    // Load reads the local store: in the last case it gives 1 although the cloud is newer. The 2
    // in the first case is there because LoadInt copied the cloud's value down.
    EXPECT_EQ(Load("n", 0), c.expected);
  }
}

TEST_F(SaveTest, ACloudOnlyIntIgnoresTheCountersButNotTheConnection) {
  SaveInt("n", 7, true, true);
  EXPECT_EQ(LoadInt("n", -1, true, true), 7);
  GB.IsAvailableInternet = false;
  EXPECT_EQ(LoadInt("n", -1, true, true), -1);
}

TEST_F(SaveTest, ANumberThatANewerCloudNeverGotIsAtItsDefault) {
  Save("volume", 0.25f);
  MakeCloudNewer();
  // The cloud is newer and lacks the key, so the default 1 wins over the local 0.25.
  EXPECT_EQ(LoadValue("volume", 1.0f), 1);
}

TEST_F(SaveTest, AnUnusableCloudValueKeepsTheLocalOne) {
  MakeCloudNewer();
  const Levels local{{"1", {1}}};
  const std::pair<const char*, platform::Value> damages[] = {
      {"levels.count", 0},
      {"levels.count", 2'000'000'000},
      {"levels.key1", 4},
      {"levels.value1", std::string()},
      {"levels.value1", std::string(R"({"stars":)")},
      {"levels.value1", std::string(R"({"stars":"many"})")},
      {"levels.value1", std::string("null")},
  };
  for (const auto& [entry, value] : damages) {
    Save("levels", local);
    // Both sides are written afresh, so each damage meets a sound map. One bad entry rejects the
    // cloud's map as a whole: the 3 stars of its first level are not used either.
    SaveValue("levels", Levels{{"1", {3}}, {"2", {3}}}, true, true);
    Cloud().Set(entry, value);
    EXPECT_EQ(LoadValue("levels", Levels{}), local) << platform::ValueToJson(value);
  }
  SaveString("language", "de", false);
  SaveString("language", "", true, true);
  EXPECT_EQ(LoadString("language", "en"), "de");
  SaveInt("n", 4, false);
  Cloud().Set("n", 1e12f);
  EXPECT_EQ(LoadInt("n", 0), 4);
}

TEST_F(SaveTest, ADamagedLocalValueKeepsWhatIsSound) {
  platform::LocalStore& store = device->GetSaveStore();
  store.Set("n", std::string("seven"));
  store.Set("levels", Document{R"({"1":{"stars":3},"2":7,"3":{"stars":[]}})"});
  store.Set("rewards", Document{R"([null,{"quantity":4,"petId":"?","later":1}])"});

  EXPECT_EQ(LoadInt("n", 3), 3);
  EXPECT_EQ(LoadValue("levels", Ints{5}), Ints{5});
  // Entry 2 is no record and is dropped; entry 3 is one, so just its stars fall back to 0. In the
  // list below, null keeps its place as a default record.
  EXPECT_EQ(LoadValue("levels", Levels{}), (Levels{{"1", {3}}, {"3", {0}}}));
  const auto rewards = LoadValue("rewards", SharedList<M_Reward>{});
  ASSERT_EQ(rewards.size(), 2);
  EXPECT_EQ(*rewards[0], M_Reward{});
  EXPECT_EQ(*rewards[1], M_Reward{.quantity = 4});
}

TEST_F(SaveTest, PushModeCopiesEveryLoadToTheCloud) {
  Save("flag", true);
  GB.isPushingDataToCloud = true;

  EXPECT_TRUE(LoadBool("flag", false, false));
  EXPECT_EQ(LoadValue("absent", std::vector{true}), std::vector{true});
  EXPECT_TRUE(Cloud().GetBool("flag"));
  EXPECT_TRUE(Cloud().GetBool("absent.value0"));
  // The default went to the cloud alone; the local store still lacks the key.
  EXPECT_FALSE(CheckLoadExisted("absent"));
}

}  // namespace
}  // namespace mirt::UtilsMirt
