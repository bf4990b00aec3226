/*
 * Runs camera, pool, countdown and rotation effects on simulated time and checks them at chosen
 * moments. RunFor lets seconds pass and Step advances by a single step, so an expected value
 * depends on the time added up since the effect began. Several tests disturb a running effect, by
 * a second start, a cancel, a pause or a destroyed object, and check that it still ends properly.
 */
#include <algorithm>

#include "core/fx/attention.h"
#include "core/fx/camera_fx.h"
#include "core/fx/rotation.h"
#include "core/fx/teleport.h"
#include "core/fx/timer_count_down.h"
#include "core/fx/vfx.h"
#include "engine/animation/tween.h"
#include "engine/text/text.h"
#include "engine/time/clock.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

using FxTest = StageTest;

TEST_F(FxTest, TheCameraComesBackFromOneZoomAtATimeEvenIfItIsCancelled) {
  for (const bool isCancelled : {false, true}) {
    UtilsMirt::CameraZoom(nullptr, true, 0.5f, 0.2f);
    RunFor(0.1f);
    UtilsMirt::CameraZoom(nullptr, true, 3, 0.2f);
    RunFor(0.1f);
    // The half height went from 5 to 4.5 in 0.2 seconds, which is the first zoom alone; the
    // second, by 3, came halfway through and was ignored.
    EXPECT_NEAR(GB.camera->halfHeight, 4.5f, 0.1f);
    // Even a cancelled zoom must restore the height and clear isCameraZooming.
    if (isCancelled) tween::CancelAll();
    RunFor(0.4f);
    EXPECT_EQ(GB.camera->halfHeight, 5);
    EXPECT_FALSE(GB.isCameraZooming);
  }
}

TEST_F(FxTest, APooledEffectThatDiesDoesNotCutAnotherShort) {
  ObjectPool& pool = UtilsMirt::CreateObjectPool(
      "Pool", [](SceneObject& parent) -> SceneObject& { return parent.AddChild("Effect"); });
  UtilsMirt::ShowObjectFromPool(pool, {}, 1, 3).Destroy();
  RunFor(2);
  const SceneObject& second = UtilsMirt::ShowObjectFromPool(pool, {}, 1, 3);
  RunFor(2);
  // The destroyed effect's 3 seconds ran out at second 3. It is now second 4, and the effect shown
  // at second 2 must last until 5.
  EXPECT_TRUE(second.IsActive());
  RunFor(1.1f);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(FxTest, ACountdownEndsOnceAndIsShownOnlyOnTheTanksTenthFrames) {
  Text& text = SceneRoot().AddChild("Clock").Add<Text>("Rush");
  TimerCountDown& countdown = text.Object().Add<TimerCountDown>();
  countdown.textTimer = text;
  int endings = 0;
  GB.isCallingUpdateFast = false;
  countdown.StartCountDown(125.7f, {countdown, [&endings] { ++endings; }});
  Step();
  EXPECT_EQ(text.GetText(), "Rush");
  GB.isCallingUpdateFast = true;
  Step();
  // 125.7 seconds are 2 minutes and 5 seconds, with the fraction dropped.
  EXPECT_EQ(text.GetText(), "02:05");

  countdown.StartCountDown(0, {countdown, [&endings] { ++endings; }});
  Step();
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(text.GetText(), "00:00");
  RunFor(1);
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(countdown.isPaused);
}

TEST_F(FxTest, ATeleportPulsesOnceAtATimeAndSettlesSmaller) {
  Teleport& teleport = SceneRoot().AddChild("Teleport").Add<Teleport>();
  teleport.Animate();
  RunFor(0.2f);
  EXPECT_NEAR(teleport.Object().Scale().x, 1.2f, 0.01f);
  teleport.Animate();
  RunFor(0.45f);
  EXPECT_FALSE(teleport.IsAnimating());
  EXPECT_FLOAT_EQ(teleport.Object().Scale().x, Teleport::SCALE_ORIGIN);
}

TEST_F(FxTest, APendulumSwingsToEitherSideOfWhereItStarted) {
  SceneObject& lamp = SceneRoot().AddChild("Lamp");
  lamp.SetRotation(30);
  lamp.Add<PendulumRotation>();
  float lowest = 30;
  float highest = 30;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Step();
    lowest = std::min(lowest, lamp.Rotation());
    highest = std::max(highest, lamp.Rotation());
  }
  // The swing is 10 to either side of the starting 30, not of 0.
  EXPECT_NEAR(highest, 40, 1);
  EXPECT_NEAR(lowest, 20, 1);
}

TEST_F(FxTest, APulseStandsStillInAPauseAndReturnsMoreSlowlyThanItGrew) {
  SceneObject& target = SceneRoot().AddChild("Target");
  MakeOwner().StartRoutine(UtilsMirt::ZoomInOut(target, 1.2f, 0.2f));
  RunFor(0.2f);
  EXPECT_NEAR(target.Scale().x, 1.2f, 0.01f);
  SetTimeScale(0);
  RunFor(1);
  EXPECT_NEAR(target.Scale().x, 1.2f, 0.01f);
  SetTimeScale(1);
  RunFor(0.15f);
  // Growing took 0.2 seconds, but 0.15 seconds undo just half of it, so the way back takes about
  // 0.3.
  EXPECT_NEAR(target.Scale().x, 1.1f, 0.01f);
  RunFor(0.17f);
  EXPECT_EQ(target.Scale(), Vec2(1, 1));
}

}  // namespace
}  // namespace mirt
