/*
 * Plays rounds of two arcade games through text commands and checks score, money, movement and
 * ammunition. Start opens a mode, sets the money to zero and returns the controller found in the
 * scene; the tests then mix further commands with direct calls on that controller. Effects that
 * take time need a wait before they are checked.
 */
#include "arena/game_controller.h"
#include "arena/player.h"
#include "core/state/gb.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "gallery/game_controller.h"
#include "gallery/target.h"
#include "playtest/hand.h"
#include "support/play_test.h"

namespace mirt {
namespace {

using Pelltoss::DovGameController;
using TollwickGame::KepGameController;
using TollwickGame::KepPlayer;
using TollwickGame::PowerupId;

class ArcadeTest : public PlayTest {
 protected:
  template <class Game>
  Game& Start(std::string_view mode) {
    Play("start " + std::string(mode) + "\nset GB.moneyYellow 0\nwait 1");
    return *FindInScene<Game>();
  }
};

TEST_F(ArcadeTest, AnEndedGamePaysOnceHoweverItIsLeft) {
  int paid = 0;
  Start<KepGameController>("arena");
  for (const char* leaving : {"key Return", "background\nwait 5\nkey Return", "wait 2\nkey Return",
                              "wait 5\nkey Return"}) {
    auto& game = *FindInScene<KepGameController>();
    // Adding what was paid so far makes each round's score beat the last, so the stored high score
    // has to change. 350 points pay 35, and the next round then adds 385.
    game.ChangeScore(350 + paid);
    const int score = game.Score();
    game.KillPlayer();
    Play(leaving);
    Play("wait 1.1\nexpect pref.CS_Game__TollwickHighScore " + std::to_string(score));
    paid += RoundToInt(static_cast<float>(score) / 10);
    EXPECT_EQ(GB.moneyYellow, paid) << leaving;
  }
}

TEST_F(ArcadeTest, LeavingWhilePausedLetsTimeGoOn) {
  Start<DovGameController>("gallery");
  // Restart has to come first: it leaves a game that can be paused again, whereas exit ends in the
  // main menu.
  for (const char* button : {"ButtonRestart", "ButtonExit"}) {
    Play("wait-press ButtonPause\nwait-press Pause/" + std::string(button) + "\nwait 2");
    EXPECT_EQ(TimeScale(), 1) << button;
  }
  Play("expect scene \"MainMenu\"");
}

TEST_F(ArcadeTest, TheCharacterFollowsKeysAndPointerWithinTheLimits) {
  const auto& player = *Start<KepGameController>("arena").playerObject;
  Play("hold Left 0.5\nwait 0.2");
  EXPECT_NEAR(player.Ground().x, -1.7f, 0.1f);
  Play("key Escape\nhold Right 1\nkey Escape\nwait 0.2");
  EXPECT_NEAR(player.Ground().x, -1.7f, 0.1f);

  FindInScene<KepPlayer>()->isImmortal = true;
  Play("tap 5 715\nwait 3");
  EXPECT_EQ(player.Ground(), TollwickGame::gameAreaLimits.min);
}

TEST_F(ArcadeTest, ASecondPowerupOnlyRefillsTheFirst) {
  auto& game = Start<KepGameController>("arena");
  game.ActivatePowerup(PowerupId::Giant);
  Play("wait 5");
  game.ActivatePowerup(PowerupId::Giant);
  Play("wait 5");
  // This is 10 s after the first activation but 5 s after the second; the last KillPlayer comes at
  // 12.05 s and 7.05 s.
  game.KillPlayer();
  ASSERT_FALSE(game.IsGameOver());
  EXPECT_EQ(game.playerObject->Object().Scale().y, 2);
  Play("wait 2.05");
  game.KillPlayer();
  EXPECT_TRUE(game.IsGameOver());
}

TEST_F(ArcadeTest, ATapHitsWhereItLandsAndAStreakShowsWhatItAdds) {
  auto& game = Start<DovGameController>("gallery");
  int score = 0;
  for (const int bonus : {15, 20}) {
    Pelltoss::DovTarget& duck = *game.movingTargets[bonus == 15 ? 6 : 19];
    duck.ShowTarget(2);
    Play("wait 0.3");
    playtest::Hand(GetSession()).TapWorld(duck.Body().centre);
    // The text shows the points of this hit, not the total: it reads +20 when the score reaches
    // 35.
    Play("wait 0.15\nexpect text.BonusText \"+" + std::to_string(bonus) +
         "\"\nuntil-gone BonusText\nstep 4");
    EXPECT_EQ(game.Score(), score += bonus);
  }
}

TEST_F(ArcadeTest, TheKeysShootAndAnEmptyMagazineReloads) {
  const auto& game = Start<DovGameController>("gallery");
  Play("hold Up 1");
  EXPECT_EQ(game.crosshair->Position().y, Camera::Main()->View().max.y);
  // Six shots empty the magazine, the seventh press refills it without using a round, and the
  // eighth shoots again.
  for (const int left : {5, 4, 3, 2, 1, 0, 6, 5}) {
    Play("key Left Ctrl");
    EXPECT_EQ(game.AmmoLeft(), left);
  }
  Play("key Space");
  EXPECT_EQ(game.AmmoLeft(), 6);
}

}  // namespace
}  // namespace mirt
