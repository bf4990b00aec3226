/*
 * Keeps game, play and real time in one shared state that moves once a frame. BeginFrame adds the
 * frame's time to each clock, and NextPhysicsStep then spends the game time in fixed steps. The
 * frame loop has to call it until it returns false, since that also ends the state in which
 * FrameSeconds and GameTime answer for a step.
 */
#include "engine/time/clock.h"

#include "engine/base/math.h"

namespace mirt {
namespace {

// After a stall the game slows down rather than jumping ahead.
constexpr float kLongestFrame = 0.1f;
constexpr int kLowestFrameRate = 10;
constexpr int kHighestFrameRate = 240;

struct Clocks {
  double gameTime = 0;
  double playTime = 0;
  double realTime = 0;
  // Game time that no physics step has used up yet. What is left after the last step carries over
  // to the next frame.
  double unstepped = 0;
  float frameSeconds = 0;
  float playFrameSeconds = 0;
  float realFrameSeconds = 0;
  float scale = 1;
  int holds = 0;
  std::int64_t frames = 0;
  std::int64_t steps = 0;
  bool isInStep = false;
  int frameRateCap = 60;
};

Clocks clocks;

// What belongs to that clock, of the three.
template <typename T>
T OfClock(Clock clock, T game, T play, T real) {
  switch (clock) {
    case Clock::Game:
      return game;
    case Clock::Play:
      return play;
    case Clock::Real:
      return real;
  }
  return real;
}

}  // namespace

float FrameSeconds() { return clocks.isInStep ? kPhysicsStep : clocks.frameSeconds; }
float PlayFrameSeconds() { return clocks.playFrameSeconds; }
float RealFrameSeconds() { return clocks.realFrameSeconds; }
float FrameSeconds(Clock clock) {
  return OfClock(clock, FrameSeconds(), PlayFrameSeconds(), RealFrameSeconds());
}

// Inside a step this is the moment the step ends at. With a game time of 1.05 and 0.05 unstepped,
// the first step leaves 0.03 and sees 1.02.
double GameTime() { return clocks.isInStep ? clocks.gameTime - clocks.unstepped : clocks.gameTime; }
double PlayTime() { return clocks.playTime; }
double RealTime() { return clocks.realTime; }
double Now(Clock clock) { return OfClock(clock, GameTime(), PlayTime(), RealTime()); }

// Written so that a negative scale and NaN both become 0.
void SetTimeScale(float scale) { clocks.scale = scale > 0 ? scale : 0; }
float TimeScale() { return clocks.scale; }

GameTimeHold::GameTimeHold() { ++clocks.holds; }
GameTimeHold::~GameTimeHold() {
  // Reset may have cleared the count while a hold was alive, and it must not go below zero.
  if (clocks.holds > 0) --clocks.holds;
}

bool IsGameTimeHeld() { return clocks.holds > 0; }

std::int64_t FrameCount() { return clocks.frames; }
std::int64_t PhysicsStepCount() { return clocks.steps; }
// With 0.005 left over this is 0.25. Before the frame's steps have run, more than a whole step may
// be waiting, hence the clamp.
float PhysicsStepFraction() { return Clamp01(static_cast<float>(clocks.unstepped) / kPhysicsStep); }

void SetFrameRateCap(int framesPerSecond) {
  clocks.frameRateCap = Clamp(framesPerSecond, kLowestFrameRate, kHighestFrameRate);
}
int FrameRateCap() { return clocks.frameRateCap; }

namespace timekeeping {

void BeginFrame(float realSeconds) {
  ++clocks.frames;
  clocks.realFrameSeconds = Clamp(realSeconds, 0.0f, kLongestFrame);
  // A hold stops play time, and game time with it, as that is derived from play time. A scale of 0
  // stops game time alone.
  clocks.playFrameSeconds = IsGameTimeHeld() ? 0 : clocks.realFrameSeconds;
  clocks.frameSeconds = clocks.playFrameSeconds * clocks.scale;
  clocks.realTime += clocks.realFrameSeconds;
  clocks.playTime += clocks.playFrameSeconds;
  clocks.gameTime += clocks.frameSeconds;
  clocks.unstepped += clocks.frameSeconds;
}

bool NextPhysicsStep() {
  clocks.isInStep = clocks.unstepped >= kPhysicsStep;
  if (clocks.isInStep) {
    clocks.unstepped -= kPhysicsStep;
    ++clocks.steps;
  }
  return clocks.isInStep;
}

void Reset() { clocks = {}; }

}  // namespace timekeeping
}  // namespace mirt
