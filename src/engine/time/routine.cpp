#include "engine/time/routine.h"

#include <memory>
#include <vector>

namespace mirt {

class RunningRoutine : public Tracked {
 public:
  RunningRoutine(Life owner, Routine routine)
      : owner_(owner), routine_(std::move(routine)), next_(routine_.frame_) {
    routine_.frame_.promise().running = this;
  }

  bool IsOwnedBy(Life owner) const { return owner_ == owner; }
  bool IsOver() const { return !GetLife().IsAlive() || !owner_.IsAlive(); }
  // Its frames are only freed by `Resume`, so a routine can stop itself.
  void Stop() { EndLife(); }

  void Suspend(std::coroutine_handle<> next, Wait wait) {
    next_ = next;
    wait_ = std::move(wait);
  }

  bool IsDue(RoutinePhase phase) const {
    return wait_.phase == phase && !IsOver() && FrameCount() >= wait_.firstFrame &&
           Now(wait_.clock) >= wait_.time && (!wait_.condition || wait_.condition());
  }

  void Step() {
    next_.resume();
    if (routine_.frame_.done()) Stop();
  }

 private:
  Life owner_;
  Routine routine_;
  std::coroutine_handle<> next_;  // The innermost of the routines that await one another.
  Wait wait_;
};

namespace {

// Sixty frames of 1/60 s make a second, whichever way their sum was rounded.
constexpr double kTimeTolerance = 1e-6;

std::vector<std::unique_ptr<RunningRoutine>> running;

Wait After(Clock clock, float seconds) {
  return {.firstFrame = FrameCount() + 1,
          .clock = clock,
          .time = Now(clock) + seconds - kTimeTolerance};
}

}  // namespace

void Wait::await_suspend(Routine::Frame frame) {
  frame.promise().running->Suspend(frame, std::move(*this));
}

Wait NextFrame() { return {.firstFrame = FrameCount() + 1}; }
Wait EndOfFrame() { return {.phase = RoutinePhase::EndOfFrame}; }
Wait NextPhysicsStep() { return {.phase = RoutinePhase::PhysicsStep}; }
Wait Seconds(float seconds) { return After(Clock::Game, seconds); }
Wait PlaySeconds(float seconds) { return After(Clock::Play, seconds); }
Wait RealSeconds(float seconds) { return After(Clock::Real, seconds); }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }
Wait While(std::function<bool()> condition) {
  return Until([holds = std::move(condition)] { return !holds(); });
}

void RoutineHandle::Stop() const {
  if (routine_) routine_->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return Until([routine = routine_] { return !routine || routine->IsOver(); });
}

namespace routines {

RoutineHandle Start(const Tracked& owner, Routine routine) {
  RunningRoutine& started =
      *running.emplace_back(std::make_unique<RunningRoutine>(owner.GetLife(), std::move(routine)));
  started.Step();
  return RoutineHandle(started);
}

void StopAll(const Tracked& owner) {
  for (const auto& routine : running) {
    if (routine->IsOwnedBy(owner.GetLife())) routine->Stop();
  }
}

void Resume(RoutinePhase phase) {
  // Those that are started meanwhile have just had their step.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    if (running[i]->IsDue(phase)) running[i]->Step();
  }

  // Freed outside the list, because a routine's locals may start or stop others as they go.
  std::vector<std::unique_ptr<RunningRoutine>> ended;
  for (auto& routine : running) {
    if (routine->IsOver()) ended.push_back(std::move(routine));
  }
  std::erase(running, nullptr);
}

void Reset() { const auto ended = std::exchange(running, {}); }

}  // namespace routines
}  // namespace mirt
