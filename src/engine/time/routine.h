#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/base/handle.h"
#include "engine/time/clock.h"

namespace mirt {

class RunningRoutine;

// A function that can wait. It does nothing until a component starts it with `StartRoutine`, or
// another routine runs it with `co_await`:
//
//   Routine Door::Open() {
//     co_await Seconds(0.5f);
//     co_await Creak();
//   }
//
// Its parameters outlive the call, so take them by value and objects by `Handle`. For the same
// reason a lambda that captures must not be a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame_.promise() = {caller.promise().running, caller};
    return frame_;
  }
  void await_resume() const {}

 private:
  friend class RunningRoutine;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// The moments of a frame at which routines go on.
enum class RoutinePhase { PhysicsStep, Frame, EndOfFrame };

// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  RoutinePhase phase = RoutinePhase::Frame;
  std::int64_t firstFrame = 0;
  Clock clock = Clock::Game;
  double time = 0;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
// Goes on right after the next physics step.
Wait NextPhysicsStep();
// Each lasts at least until the next frame.
Wait Seconds(float seconds);
Wait PlaySeconds(float seconds);
Wait RealSeconds(float seconds);
// Both ask at once, and then every frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

// Names a routine that was started. Another routine can `co_await` its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle<RunningRoutine> routine) : routine_(routine) {}

  bool IsRunning() const { return routine_; }
  // A step that is running finishes first.
  void Stop() const;
  Wait operator co_await() const;

 private:
  Handle<RunningRoutine> routine_;
};

// Driven by the components and the frame loop.
namespace routines {

// Runs the first step before it returns.
RoutineHandle Start(const Tracked& owner, Routine routine);
void StopAll(const Tracked& owner);
void Resume(RoutinePhase phase);
void Reset();

}  // namespace routines
}  // namespace mirt
