/*
 * Owns the running tweens and moves them on once a frame. `Start` adds one to the list and returns
 * a `Tween` that names it. Cancelling only ends its life; `tween::Advance` erases it after its
 * pass, so the list never shrinks while callbacks run there.
 */
#include "engine/animation/running_tween.h"

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

// Thirty frames of 1/60 s make half a second, whichever way their sum was rounded.
constexpr double kTimeTolerance = 1e-6;

// Held by pointer, so that a tween keeps its address when its callback starts another and the list
// grows.
std::vector<std::unique_ptr<RunningTween>> running;

}  // namespace

Tween RunningTween::Start(const Tracked& target, const SceneObject& object, float seconds,
                          Apply apply) {
  RunningTween& tween = *running.emplace_back(std::make_unique<RunningTween>());
  tween.target = target.GetLife();
  tween.object = object.GetLife();
  tween.seconds = seconds;
  tween.apply = std::move(apply);
  return Tween(tween);
}

void RunningTween::Advance() {
  const float step = FrameSeconds(clock);
  if (isPaused || step == 0) return;
  elapsed += step;
  if (Time() < 0) return;

  const bool isDone = IsDone();
  apply(Eased(ease, Progress()));
  if (!IsOver()) onStep();
  if (!isDone || IsOver()) return;

  // Both steps come before `onComplete`, so that a callback can restart a reusable tween without
  // being undone.
  isPaused = true;
  if (!isReusable) Cancel();
  onComplete();
}

double RunningTween::Time() const { return elapsed - delay + kTimeTolerance; }

bool RunningTween::IsDone() const {
  // Negative `legs` never end, but a tween without a duration is done at its first step, which
  // also spares `Progress` a division by zero.
  return seconds <= 0 || (legs >= 0 && Time() >= static_cast<double>(seconds) * legs);
}

float RunningTween::Progress() const {
  if (IsDone()) return isPingPong ? 0 : 1;
  // With `seconds` 2, a ping-pong at 3 s has phase 1.5 and so is back at 0.5.
  const auto phase = static_cast<float>(std::fmod(Time() / seconds, isPingPong ? 2 : 1));
  return phase <= 1 ? phase : 2 - phase;
}

bool RunningTween::HasBegun() const { return !isPaused && elapsed > 0 && Time() >= 0; }

namespace tween {

void ForEachRunning(const std::function<void(RunningTween&)>& visit) {
  for (const auto& tween : running) {
    if (!tween->IsOver()) visit(*tween);
  }
}

void Cancel(const SceneObject& object) {
  for (const auto& tween : running) {
    if (tween->object == object.GetLife()) tween->Cancel();
  }
}

void CancelAll() {
  for (const auto& tween : running) {
    if (tween->clock == Clock::Game) tween->Cancel();
  }
}

void Advance() {
  // Those that are started meanwhile begin with the next frame.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    if (!running[i]->IsOver()) running[i]->Advance();
  }
  std::erase_if(running, [](const auto& tween) { return tween->IsOver(); });
}

void Reset() { running.clear(); }

}  // namespace tween
}  // namespace mirt
