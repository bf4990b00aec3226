/*
 * Checks how tweens start, overlap, repeat and end, by stepping the engine and looking at the
 * object's values and at counted callbacks.
 */
#include "engine/animation/tween.h"

#include "support/engine_test.h"

namespace mirt {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, TheLaterWinsAndADelayedOneStartsFromWhereItIsThen) {
  SceneObject& object = Make();
  tween::MoveX(object, 10, 1);
  // The first tween has reached 5 when this one starts, so halfway back to 0 it stands at 2.5. Had
  // it taken its start when it was made, x would be 0 by then.
  tween::MoveX(object, 0, 1).Delay(0.5f);
  RunFor(1);
  EXPECT_NEAR(object.Position().x, 2.5f, 0.01f);
  RunFor(0.5f);
  EXPECT_EQ(object.Position().x, 0);
}

TEST_F(TweenTest, APingPongComesBackAndAReusableOneRestartsFromItsFirstValue) {
  SceneObject& object = Make();
  int completions = 0;
  const Tween pulse = tween::Scale(object, 3, 0.5f)
                          .PingPong(1)
                          .Reusable()
                          .Then(object, [&] { ++completions; })
                          .Pause();
  RunFor(1);
  EXPECT_EQ(object.Scale().x, 1);
  for (const int round : {1, 2}) {
    pulse.Restart();
    RunFor(0.75f);
    // 0.5 seconds out and half of the way back: from 3 towards 1 that is 2.
    EXPECT_NEAR(object.Scale().x, 2, 0.01f);
    RunFor(1);
    EXPECT_EQ(object.Scale().x, 1);
    EXPECT_EQ(completions, round);
    // The next round must begin at 1 again and not take this 7 as its start.
    object.SetScale(7);
  }
}

TEST_F(TweenTest, CancelAllInsideACallbackCompletesNothingAndSparesRealTime) {
  auto& owner = Make().Add<Component>();
  int completions = 0;
  bool didRealTimeEnd = false;
  // CancelAll runs within this tween's own step, before its completion, and also takes away the
  // After that is due in the same frame.
  tween::Value(owner, 0, 1, 0, [](float) {}).EachStep(tween::CancelAll).Then(owner, [&] {
    ++completions;
  });
  tween::After(owner, 0, [&] { ++completions; });
  tween::After(owner, 0.2f, [&] { didRealTimeEnd = true; }).InRealTime();
  Step();
  // With game time standing still, only the tween in real time can come to its end.
  SetTimeScale(0);
  RunFor(0.2f);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(didRealTimeEnd);
}

TEST_F(TweenTest, ItEndsWithItsTargetAndItsCallbackWithItsOwner) {
  SceneObject& doomed = Make();
  SceneObject& survivor = Make();
  int completions = 0;
  // Here the target dies and the callback's owner lives; in the next tween it is the other way
  // round. Neither callback may run, but the survivor still arrives.
  const Tween ofDoomed = tween::Move(doomed, {1, 1}, 1).Then(survivor, [&] { ++completions; });
  tween::Move(survivor, {1, 1}, 1).Then(doomed, [&] { ++completions; });
  doomed.Destroy();
  RunFor(2);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(ofDoomed.Exists());
  EXPECT_EQ(survivor.Position(), Vec2(1, 1));
}

}  // namespace
}  // namespace mirt
