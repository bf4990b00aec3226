/*
 * Plays a zen tank and flips the switches of its options window. A test starts through
 * StartWithGoldie, changes a switch through Flip, which works the window's own buttons, and then
 * reads the running game to see the effect come and go.
 */
#include "support/aquarium_test.h"

namespace mirt {
namespace {

class ZenTest : public AquariumTest {
 protected:
  // The value becomes the number in the toggle's name, so kNoCoins presses Toggle3, and the order
  // here must match the window.
  enum Option { kMonsters = 1, kNoHunger, kNoCoins, kNoNames, kTeleports };

  Fish& StartWithGoldie() {
    Play("start zen\n wait 1");
    return *GB.fishCurrent_All.front()->fishComp;
  }

  void Flip(Option option) {
    Play(fmt::format(R"(wait-press Slot6
                        wait-press Toggle{}
                        wait-press OptionsVTTank/ButtonClose
                        until-gone OptionsVTTank)",
                     static_cast<int>(option)));
  }
};

TEST_F(ZenTest, MonstersComeOnlyWhileTheyAreCalled) {
  StartWithGoldie();
  Flip(kMonsters);
  EXPECT_NEAR(SecondsUntil([] { return GB.hasAliveBoss; }, 90), 79, 1);
  Play("wait 5\n expect GB.bossVTTank.0.count 1");

  Flip(kMonsters);
  // These 90 seconds outlast the 79 that the first monster took, so another one on its way would
  // have shown.
  Play(R"(expect GB.bossVTTank.0.count 0
          expect-within 10 run.isFightingBoss false
          wait 90
          expect tank.bosses.count 0
          expect tank.fish.count 1)");
}

TEST_F(ZenTest, HungerCanBeHidden) {
  Fish& fish = StartWithGoldie();
  const auto isPale = [&fish] { return fish.mRenderer->look.saturation < 0.5f; };
  SecondsUntil(isPale);
  Flip(kNoHunger);
  Wait(1);
  EXPECT_FALSE(GetSession().WaitUntil(isPale, 5));
  // Paleness is back within 2 seconds, since hunger went on unseen behind the switch.
  Flip(kNoHunger);
  SecondsUntil(isPale, 2);
}

TEST_F(ZenTest, CoinsCanBeHeldBack) {
  Fish& fish = StartWithGoldie();
  fish.ChangeChildId(E_FishChildId::Medium);
  // Asking also feeds the fish, so hunger cannot be why no coin comes during the long wait.
  const auto paysWhileFed = [&fish] {
    fish.DoneEat();
    return !GB.moneyCurrent_All.empty();
  };
  Flip(kNoCoins);
  EXPECT_FALSE(GetSession().WaitUntil(paysWhileFed, 50));
  Flip(kNoCoins);
  SecondsUntil(paysWhileFed, 45);
}

TEST_F(ZenTest, NamesAndTeleportsFollowTheirSwitches) {
  StartWithGoldie();
  Play("expect shows.NameFish/Text true\n expect shows.Teleport1/Swirl false");
  Flip(kNoNames);
  Flip(kTeleports);
  Play("expect shows.NameFish/Text false\n expect shows.Teleport1/Swirl true");

  // The switches must outlast the tank they were set in.
  Play("wait-press Slot7\n until MainMenu");
  StartWithGoldie();
  Play("expect shows.NameFish/Text false\n expect shows.Teleport1/Swirl true");
  Flip(kNoNames);
  Play("expect shows.NameFish/Text true");
}

}  // namespace
}  // namespace mirt
