/*
 * Plays generated tones and checks how long they last, how loud they are and which of them give
 * way. Each test gets an asset folder of its own, where Tone writes files with the sox command.
 * Listen alternates one engine step with one frame's worth of mixed samples; Peak and Cycles then
 * measure loudness and pitch from what was heard. Without a loopback device, only the time that
 * playing takes can be checked.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace mirt {
namespace {

// Plays tones of its own through the loopback device, and listens.
class AudioTest : public EngineTest {
 protected:
  static constexpr int kHertz = 441;

  AudioTest() {
    // mkdtemp writes the real name over the X's in the string itself, so folder is valid only from
    // here on.
    if (!mkdtemp(folder.data())) Panic("No temporary folder");
    std::filesystem::create_directory(folder + "/music");
    SetAssetFolder(folder);
  }
  ~AudioTest() override {
    // AssetPath("") ends in a slash that SetAssetFolder is given without.
    SetAssetFolder(realAssets.substr(0, realAssets.size() - 1));
    std::filesystem::remove_all(folder);
  }

  // Loaded sounds are kept by name, so no name comes twice.
  Sound Tone(float seconds, std::string_view prefix = "", std::string_view extension = "wav") {
    static int count = 0;
    const Sound sound = Sound::Named(fmt::format("{}Tone{}", prefix, ++count));
    const std::string command = fmt::format(
        "sox -n -r 44100 -c 1 {} '{}.{}' synth {} sine {} vol 0.5",
        extension == "wav" ? "-b 16" : "", AssetPath(sound.name), extension, seconds, kHertz);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return sound;
  }
  Sound Tune(float seconds) { return Tone(seconds, "music/", "ogg"); }

  // The left channel.
  std::vector<float> Listen(float seconds) {
    std::vector<float> heard;
    for (int frame = 0; frame < RoundToInt(seconds * kFramesPerSecond); ++frame) {
      Step();
      const auto mix = audio::RenderLoopback(audio::kLoopbackRate / kFramesPerSecond);
      // Left and right samples alternate in the mix, hence the step of 2.
      for (std::size_t i = 0; i < mix.size(); i += 2) heard.push_back(mix[i]);
    }
    return heard;
  }
  float Peak(float seconds) {
    float peak = 0;
    for (float sample : Listen(seconds)) peak = std::max(peak, std::abs(sample));
    return peak;
  }
  // Once a change of gain has run its course.
  float SettledPeak() {
    Listen(0.05f);
    return Peak(0.05f);
  }
  static int Cycles(const std::vector<float>& heard) {
    int cycles = 0;
    bool isHigh = false;
    for (float sample : heard) {
      // Samples near zero change nothing, so faint ripples at a crossing do not count as further
      // cycles. A tone must therefore rise above 0.1 to be counted at all.
      if (std::abs(sample) < 0.1f) continue;
      cycles += sample > 0 && !isHigh;
      isHigh = sample > 0;
    }
    return cycles;
  }
  int FramesUntilSilent() {
    int frames = 0;
    // The limit keeps a sound that fails to end from hanging the test.
    for (; source.IsPlaying() && frames < 1000; ++frames) Step();
    return frames;
  }

  // Set before the constructor's body changes the asset folder, so it still holds the real one for
  // the destructor.
  std::string realAssets = AssetPath("");
  std::string folder = testing::TempDir() + "mirt-audio-XXXXXX";
  AudioSource& source = Make().Add<AudioSource>();
};

TEST_F(AudioTest, PlayingLastsTheSameFramesWithAndWithoutADeviceAlsoInAPause) {
  SetTimeScale(0);
  const Sound effect = Tone(0.49f);
  source.clip = Tune(0.99f);
  // The round without a device has to come first, as nothing here closes the device again.
  for (bool hasDevice : {false, true}) {
    if (hasDevice) ASSERT_TRUE(audio::OpenLoopbackDevice());
    source.pitch = 1;
    source.PlayOnce(effect);
    EXPECT_EQ(FramesUntilSilent(), 31);

    source.pitch = 2;
    source.Play();
    Step(11);
    source.Pause();
    Step(100);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // At double pitch 0.99 seconds last 0.495, as many frames as the effect takes: 11 before the
    // pause and 20 after it make 31. The 100 paused frames do not count.
    EXPECT_EQ(FramesUntilSilent(), 20);
  }
}

TEST_F(AudioTest, GainsMultiplyAndEitherSilenceHolds) {
  ASSERT_TRUE(audio::OpenLoopbackDevice());
  source.clip = Tone(1);
  source.loop = true;
  source.Play();
  const float full = SettledPeak();
  EXPECT_GT(full, 0.2f);

  source.volume = 0.5f;
  SetGroupGain(AudioGroup::Effects, 0.5f);
  SetGroupGain(AudioGroup::Music, 0);
  // Volume and group each halve the tone, which leaves a quarter. The silent music group does not
  // touch an effect.
  EXPECT_NEAR(SettledPeak(), full / 4, 0.005);

  SetMuted(true);
  audio::SetWindowHidden(true);
  // Unmuting must not bring the sound back while the window is still hidden.
  SetMuted(false);
  EXPECT_LT(SettledPeak(), 0.001);
  audio::SetWindowHidden(false);
  EXPECT_NEAR(SettledPeak(), full / 4, 0.005);

  source.Object().SetActive(false);
  source.Play();
  EXPECT_LT(SettledPeak(), 0.001);
}

TEST_F(AudioTest, ATuneStreamsToItsEndLoopsWithoutAGapAndSurvivesAStall) {
  ASSERT_TRUE(audio::OpenLoopbackDevice());
  source.clip = Tune(3);
  source.Play();
  EXPECT_NEAR(Cycles(Listen(4)), 3 * kHertz, 1);

  source.loop = true;
  source.Play();
  // The 3-second tune is joined to itself twice in these 7 seconds. It holds whole cycles, so a
  // gap at a joint would show as missing ones.
  EXPECT_NEAR(Cycles(Listen(7)), 7 * kHertz, 2);
  // Five seconds are drawn in one go with no engine step between, and the tune must be at its full
  // pitch again afterwards.
  audio::RenderLoopback(5 * audio::kLoopbackRate);
  EXPECT_NEAR(Cycles(Listen(1)), kHertz, 2);
}

TEST_F(AudioTest, AnEffectKeepsThePitchThatItStartedWith) {
  ASSERT_TRUE(audio::OpenLoopbackDevice());
  source.pitch = 2;
  source.PlayOnce(Tone(1));
  source.pitch = 1;
  // Half a second at double pitch holds 441 cycles; had the later pitch taken hold, it would be
  // about 220.
  EXPECT_NEAR(Cycles(Listen(0.5f)), kHertz, 2);
}

TEST_F(AudioTest, CopiesInOneFrameSoundAsOneAndACrowdDoesNotClip) {
  ASSERT_TRUE(audio::OpenLoopbackDevice());
  const Sound coin = Tone(0.1f);
  source.PlayOnce(coin);
  const float one = Peak(0.2f);
  // These requests fall in one frame and share one sound, so they must be no louder than a single
  // one.
  for (int i = 0; i < 1000; ++i) source.PlayOnce(coin);
  EXPECT_NEAR(Peak(0.2f), one, 0.01);
  EXPECT_EQ(PlayedSounds().size(), Mixer::kHistoryLength);

  // Each call to Tone makes a new name, so these ten are not merged and really add up.
  for (int i = 0; i < 10; ++i) source.PlayOnce(Tone(0.2f));
  const float crowd = Peak(0.3f);
  EXPECT_GT(crowd, one);
  EXPECT_LE(crowd, 1.001f);
}

TEST_F(AudioTest, TheEffectNearestItsEndMakesWay) {
  AudioSource& fanfare = Make().Add<AudioSource>();
  fanfare.PlayOnce(Tone(2));
  source.PlayOnce(Tone(0.1f));
  AudioSource& crowd = Make().Add<AudioSource>();
  for (int i = 0; i < Mixer::kMostEffects; ++i) crowd.PlayOnce(Tone(0.5f));
  // No frame has passed since the sounds began, so the short one is silent because it was
  // displaced and not because it ran out.
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(fanfare.IsPlaying());
}

TEST_F(AudioTest, ABrokenSoundIsReportedOnceAndPlaysNothing) {
  const Sound cut = Tone(1);
  std::filesystem::resize_file(AssetPath(cut.name) + ".wav", 100);
  for (Sound sound : {cut, cut, Sound::Named("music/Absent"), Sound()}) source.PlayOnce(sound);
  EXPECT_FALSE(source.IsPlaying());
  // One error for the cut file, though it was played twice, and one for the absent tune; a Sound
  // without a name is passed over without any.
  EXPECT_EQ(TakeLoggedErrors().size(), 2);
}

}  // namespace
}  // namespace mirt
