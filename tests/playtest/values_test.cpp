#include "core/state/cs_prices.h"
#include "core/state/gb.h"
#include "creatures/bosses/boss.h"
#include "engine/audio/audio.h"
#include "engine/time/clock.h"
#include "platform/platform.h"
#include "support/play_test.h"
#include "tank/entities/entity.h"
#include "tank/level/manager_game.h"

namespace mirt {
namespace {

class ValuesTest : public PlayTest {
 protected:
  // The answer's error, or an empty text when the command was ok.
  std::string ErrorOf(std::string_view line) {
    const json::Node answer = GetSession().Run(line);
    const json::Node* error = answer.Find("error");
    return error ? platform::As<std::string>(error->Scalar()).value_or("?") : "";
  }
};

TEST_F(ValuesTest, AMemberOfAStoredRecordIsSetInsideItsKey) {
  // Before the first launch has stored the profile, the key has no members to set.
  EXPECT_NE(ErrorOf("set save.ksDailyRewards.1.quantity 5"), "");
  EXPECT_FALSE(platform::Services().GetSaveStore().Has("ksDailyRewards.1.quantity"));
  Play(
      "start menu\n set save.ksDailyRewards.1.quantity 5\n expect save.ksDailyRewards.1.quantity "
      "5");
  EXPECT_FALSE(platform::Services().GetSaveStore().Has("ksDailyRewards.1.quantity"));
  GetSession().Relaunch();
  Play("until MainMenu\n expect GB.dailyRewards.1.quantity 5");
}

TEST_F(ValuesTest, ASetThatCannotApplySaysSoAndChangesNothing) {
  Play("start menu");
  const std::string before = platform::NodeToJson(Play("get GB.vtTanks"));
  const std::string_view kRefused[] = {
      "set save.ksDailyRewards.9.quantity 5",   // no such element
      "set save.ksPlayerLevel.stars 1",         // a number has no members
      "set GB.vtTanks.0.idBackdropp 1",         // no such field
      R"(set GB.vtTanks.0 {"idBackdropp":1})",  // nor inside a record
      R"(set GB.vtTanks [{"idBackdrop":1,"x":2}])",
      "set GB.vtTanks.0.idBackdrop 1.5",  // not a whole number
      R"(set GB.dateNext "12 o'clock")",  // read only as far as the digits
  };
  for (const std::string_view line : kRefused) EXPECT_NE(ErrorOf(line), "") << line;
  EXPECT_EQ(platform::NodeToJson(Play("get GB.vtTanks")), before);
  Play("expect save.ksDailyRewards.0.quantity 100");
}

// The frame rate is capped and the texts are translated once, at start-up: a field that only
// start-up reads would change and be seen by nothing.
TEST_F(ValuesTest, AFieldThatOnlyStartUpReadsIsRefused) {
  Play("start menu");
  const int cap = FrameRateCap();
  for (const std::string_view line : {"set GB.FPS 30", R"(set GB.language "de")"})
    EXPECT_NE(ErrorOf(line), "") << line;
  Play(R"(expect GB.FPS 60
          expect GB.language "en")");
  EXPECT_EQ(FrameRateCap(), cap);
}

// The level holds the gun that its run's record only mirrors.
TEST_F(ValuesTest, TheRunsGunIsTheLevelsGun) {
  Play("start adventure 12\n set run.gunId 3");
  const ManagerGame& level = *ManagerGame::instance;
  EXPECT_EQ(level.gunId, E_GunId::Gun3);
  EXPECT_EQ(level.mGameSaved->timerShootGun, CS::TIMER_SHOOT_GUN[2]);
  EXPECT_NE(ErrorOf("set run.gunId 1350002"), "");
  EXPECT_EQ(level.gunId, E_GunId::Gun3);
  Play("expect run.gunId 3");

  // A Zen tank's run holds no gun, and its other fields are set as before.
  Play("start zen\n set run.moneyGreen 50");
  EXPECT_NE(ErrorOf("set run.gunId 3"), "");
  Play("expect run.gunId 0");
}

// The bars show what a purchase would pay with.
TEST_F(ValuesTest, MoneyThatIsSetShowsOnItsBar) {
  Play(R"(start menu
          set GB.moneyYellow 432
          wait 1
          expect text.Menu/BarMoneyYellow/Text "432"
          start adventure 5
          set run.moneyGreen 777
          wait 1
          expect view.money 777)");
}

TEST_F(ValuesTest, AVolumeThatIsSetIsHeard) {
  Play("start menu\n set GB.settingSoundDetail 0.25");
  EXPECT_EQ(GroupGain(AudioGroup::Effects), 0.25f);
}

TEST_F(ValuesTest, ARecordThatALiveObjectSharesIsChangedInPlace) {
  Play("start adventure 10\n spawn boss.Two 2 2\n wait 1\n set GB.bossAdventure.0.health 7");
  ASSERT_EQ(GB.bossCurrent.size(), 1u);
  const Boss& boss = *GB.bossCurrent.front()->bossComp;
  EXPECT_EQ(boss.mBossSaved->health, 7);
  EXPECT_EQ(boss.mBossSaved, GB.bossAdventure.front());
  Play("expect tank.bosses.0.record.health 7");

  // Records can be set whole, but a list whose records live objects hold keeps its length.
  Play(R"(set GB.bossAdventure.0 {"health":9})");
  EXPECT_EQ(boss.mBossSaved->health, 9);
  // The boss took its kind and its place when it was made, and would keep them.
  const std::string_view kTaken[] = {"set GB.bossAdventure.0.bossId 1300003",
                                     "set GB.bossAdventure.0.mEntitySaved.x -4",
                                     R"(set GB.bossAdventure.0 {"health":8,"bossId":1300003})"};
  for (const std::string_view line : kTaken) EXPECT_NE(ErrorOf(line), "") << line;
  EXPECT_EQ(boss.mBossSaved->health, 9);
  EXPECT_NE(ErrorOf("set GB.bossAdventure []"), "");
  EXPECT_NE(ErrorOf(R"(set GB.bossAdventure [{"health":1},{"health":2}])"), "");
  EXPECT_EQ(GB.bossAdventure.size(), 1u);
}

}  // namespace
}  // namespace mirt
