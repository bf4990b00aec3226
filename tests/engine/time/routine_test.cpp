/*
 * Checks routines: coroutines that a component owns and that wait for seconds on one of three
 * clocks, for a physics step, a frame, a condition or one another. The helper coroutines count
 * into an int held by the test, so the count shows how far each one got. The expected numbers rest
 * on 60 frames to the second: Step(30) passes half a second of real time.
 */
#include <functional>
#include <memory>

#include "support/engine_test.h"

namespace mirt {
namespace {

using RoutineTest = EngineTest;

Routine CountAfter(Wait wait, int* count) {
  co_await wait;
  ++*count;
}

// Does something in its second step, and counts that step's end and the step after it.
Routine ActThenCount(std::function<void()> act, int* count) {
  co_await NextFrame();
  act();
  ++*count;
  co_await NextFrame();
  ++*count;
}

Routine Nest(Routine inner, int* count, std::shared_ptr<int> /*held*/) {
  ++*count;
  co_await inner;
  *count *= 10;
}

TEST_F(RoutineTest, APauseHoldsGameSecondsAndStepsButNotPlayOrRealSeconds) {
  auto& owner = Make().Add<Component>();
  int game = 0, play = 0, real = 0, steps = 0;
  SetTimeScale(0);
  owner.StartRoutine(CountAfter(Seconds(0.5f), &game));
  owner.StartRoutine(CountAfter(PlaySeconds(0.5f), &play));
  owner.StartRoutine(CountAfter(RealSeconds(0.5f), &real));
  owner.StartRoutine(CountAfter(NextPhysicsStep(), &steps));
  // 29 frames fall one short of half a second and the next one completes it, so a wait that ends
  // early or late shows up.
  Step(29);
  EXPECT_EQ(std::tuple(play, real), std::tuple(0, 0));
  Step();
  EXPECT_EQ(std::tuple(game, play, real, steps), std::tuple(0, 1, 1, 0));
  SetTimeScale(2);
  // At scale 2 the half second of game time takes 15 frames, not 30.
  Step(15);
  EXPECT_EQ(std::tuple(game, play, real, steps), std::tuple(1, 1, 1, 1));
}

TEST_F(RoutineTest, AHoldStopsGameAndPlayTimeWhateverTheScaleUntilItsLastHolderLetsGo) {
  auto& owner = Make().Add<Component>();
  int game = 0, play = 0, real = 0, steps = 0;
  auto outer = std::make_unique<GameTimeHold>();
  auto inner = std::make_unique<GameTimeHold>();
  Step();
  const double heldAt = GameTime();
  const double playHeldAt = PlayTime();
  owner.StartRoutine(CountAfter(Seconds(0.5f), &game));
  owner.StartRoutine(CountAfter(PlaySeconds(0.5f), &play));
  owner.StartRoutine(CountAfter(RealSeconds(0.5f), &real));
  owner.StartRoutine(CountAfter(NextPhysicsStep(), &steps));
  SetTimeScale(2);
  // Letting go of one hold must not set time running while the other remains.
  inner.reset();
  Step(60);
  EXPECT_EQ(std::tuple(game, play, real, steps), std::tuple(0, 0, 1, 0));
  EXPECT_EQ(
      std::tuple(GameTime(), PlayTime(), FrameSeconds(Clock::Game), FrameSeconds(Clock::Play)),
      std::tuple(heldAt, playHeldAt, 0.0f, 0.0f));
  outer.reset();
  Step(30);
  EXPECT_EQ(std::tuple(game, play, real, steps), std::tuple(1, 1, 1, 1));
}

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndOthersCanBeAwaited) {
  auto& owner = Make().Add<Component>();
  int count = 0, after = 0;
  bool isOpen = false;
  // The count starts at 1, the inner routine makes it 2 and the outer one multiplies by 10, so 20
  // shows that the outer went on only after the inner had ended.
  const RoutineHandle outer =
      owner.StartRoutine(Nest(CountAfter(Until([&] { return isOpen; }), &count), &count, {}));
  owner.StartRoutine(CountAfter(outer.operator co_await(), &after));
  Step(3);
  EXPECT_EQ(std::pair(count, after), std::pair(1, 0));
  isOpen = true;
  Step();
  EXPECT_EQ(std::pair(count, after), std::pair(20, 1));
  EXPECT_FALSE(outer.IsRunning());
}

TEST_F(RoutineTest, OneThatEndsItsOwnOwnerFinishesTheStepAndNoMore) {
  const std::function<void(Component&)> endings[] = {
      [](Component& owner) { owner.Object().Destroy(); },
      [](Component& owner) { owner.Remove(); },
      [](Component& owner) { owner.StopRoutines(); },
      [](Component& owner) { owner.Object().Parent()->SetActive(false); },
      [](Component& owner) {
        // Coming back on within the same step must not revive the routine.
        owner.Object().SetActive(false);
        owner.Object().SetActive(true);
      },
  };
  for (const auto& end : endings) {
    auto& owner = Make().AddChild("Owner").Add<Component>();
    int count = 0;
    const auto held = std::make_shared<int>();
    // Nest makes the count 1 and the step that ends the owner makes it 2; one step more would make
    // it 3. Nest's coroutine frame keeps a copy of held, so a use count of 1 shows that the frame
    // is gone.
    owner.StartRoutine(Nest(ActThenCount([&] { end(owner); }, &count), &count, held));
    Step(3);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(held.use_count(), 1) << "its locals were not freed";
  }
}

}  // namespace
}  // namespace mirt
