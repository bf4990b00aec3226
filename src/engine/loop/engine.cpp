/*
 * Runs the world frame by frame and moves it between foreground and background. RunFrame fixes the
 * order in which the systems see each other's results. Input comes after the physics steps, so a
 * force that a press adds waits for a later frame's step, while frame hooks see the press at once.
 */
#include "engine/loop/engine.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"

namespace mirt {
namespace {

bool isQuitRequested = false;

void RunPhysicsSteps() {
  // A frame may take no step or several, as the clock decides; the interpolation follows either
  // way.
  while (timekeeping::NextPhysicsStep()) {
    physics::BeginStep();
    Lifecycle::RunPhysicsStepHooks();
    physics::Step();
    routines::Resume(RoutinePhase::PhysicsStep);
  }
  physics::Interpolate();
}

}  // namespace

Engine::Engine(const Options& options) {
  SetScreenSize(options.screenSize);
  SeedRandom(options.seed);
  timekeeping::Reset();
  // The flag outlives an engine, so without this a request made to the last one would still stand.
  isQuitRequested = false;
}

Engine::~Engine() {
  input::Cancel();
  // Scene objects go before physics, since the destructor of a Body still calls the physics world
  // and its solver.
  scenes::Reset();
  physics::Reset();
  routines::Reset();
  tween::Reset();
  audio::Reset();
}

void Engine::RunFrame(float realSeconds) {
  timekeeping::BeginFrame(realSeconds);
  frameBegins.Emit();
  Lifecycle::RunStartHooks();
  RunPhysicsSteps();
  input::Dispatch();
  if (WasKeyPressed(kBackKey)) ui::PressBackButton();
  Lifecycle::RunFrameHooks();
  routines::Resume(RoutinePhase::Frame);
  tween::Advance();
  Lifecycle::RunAnimateHooks();
  Lifecycle::RunLateFrameHooks();
  routines::Resume(RoutinePhase::EndOfFrame);
  Lifecycle::DestroyDoomed();
  scenes::LoadRequested();
  // Nothing is drawn before its start hook has set it up.
  Lifecycle::RunStartHooks();
  audio::Update();
  frameEnds.Emit();
}

void Engine::EnterBackground() {
  // The old value tells whether anything changes, so a second call neither broadcasts nor emits.
  if (std::exchange(isInBackground_, true)) return;
  input::Cancel();
  scenes::Broadcast(&Component::OnBackground);
  frameEnds.Emit();
}

void Engine::EnterForeground() {
  if (std::exchange(isInBackground_, false)) scenes::Broadcast(&Component::OnForeground);
}

void Engine::Quit() {
  // Even from the background: a window without focus has gone on playing since it last saved.
  isInBackground_ = false;
  EnterBackground();
  scenes::Broadcast(&Component::OnQuit);
  // EnterBackground has already emitted once. This second time commits what the OnQuit hooks
  // saved.
  frameEnds.Emit();
}

void RequestQuit() { isQuitRequested = true; }

bool IsQuitRequested() { return isQuitRequested; }

}  // namespace mirt
