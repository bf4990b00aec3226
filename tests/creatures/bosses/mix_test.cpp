/*
 * Renders the sound of a crowded fight through a loopback device and tracks the loudest sample
 * over forty seconds. The peak must stay below 1, where clipping begins, yet above 0.3, so that
 * silence cannot pass.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/time/clock.h"
#include "support/play_test.h"
#include "tank/level/manager_game.h"

namespace mirt {
namespace {

using BossMixTest = PlayTest;

TEST_F(BossMixTest, LongBusyFightAtFullVolumeDoesNotClip) {
  constexpr int kFightSeconds = 40;
  GetSession();
  ASSERT_TRUE(audio::OpenLoopbackDevice());
  Play("start adventure 44\nwait 1");
  SetGroupGain(AudioGroup::Music, 1);
  SetGroupGain(AudioGroup::Effects, 1);
  for (int i = 0; i < 30; ++i)
    Play(fmt::format("spawn fish.Goldie.Large {} {}", i % 10 - 4, i / 10));
  Play("spawn boss.Three 6 -3\nspawn boss.Eight -5 2\nspawn boss.Nine 5 2");

  float peak = 0;
  const double end = RealTime() + kFightSeconds;
  while (RealTime() < end) {
    const double before = RealTime();
    ManagerGame::instance->EnableGun();
    Play("tap 900 300\nstep 4");
    // Turns the time that the step took into a number of frames, so the sound rendered keeps pace
    // with the play.
    const auto frames = static_cast<int>((RealTime() - before) * audio::kLoopbackRate);
    for (const float sample : audio::RenderLoopback(frames))
      peak = std::max(peak, std::abs(sample));
  }
  EXPECT_GT(peak, 0.3f) << "the fight was not heard";
  EXPECT_LT(peak, 1);
  RecordProperty("peak", std::to_string(peak));
}

}  // namespace
}  // namespace mirt
