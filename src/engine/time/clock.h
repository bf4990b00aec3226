#pragma once

#include <cstdint>

namespace mirt {

inline constexpr float kPhysicsStep = 0.02f;

// Game time is scaled and stands still in a pause. Play time ignores the scale, so it goes on in a
// pause, but it stands still with game time while that is held. Real time always goes on.
enum class Clock { Game, Play, Real };

// The game time that this frame takes; inside a physics step, the step.
float FrameSeconds();
float PlayFrameSeconds();
float RealFrameSeconds();
float FrameSeconds(Clock clock);

// Seconds since launch.
double GameTime();
double PlayTime();
double RealTime();
double Now(Clock clock);

// 0 pauses. Takes effect with the next frame.
void SetTimeScale(float scale);
float TimeScale();

// While one lives, game time and play time stand still whatever the scale, as the game does behind
// something that covers all of it. Takes effect with the next frame.
class GameTimeHold {
 public:
  GameTimeHold();
  ~GameTimeHold();
  GameTimeHold(const GameTimeHold&) = delete;
  GameTimeHold& operator=(const GameTimeHold&) = delete;
};

bool IsGameTimeHeld();

std::int64_t FrameCount();
std::int64_t PhysicsStepCount();
// How far this frame lies between the last physics step and the next, from 0 to 1.
float PhysicsStepFraction();

void SetFrameRateCap(int framesPerSecond);
int FrameRateCap();

// Driven by the frame loop.
namespace timekeeping {

void BeginFrame(float realSeconds);
// Enters the next physics step of this frame, or returns false when none is left.
bool NextPhysicsStep();
void Reset();

}  // namespace timekeeping
}  // namespace mirt
