/*
 * Plays music and taps a button on a test stage, then checks the source's clip and volume, the
 * mixer's gains and the number of clicks played.
 */
#include "core/audio/sound.h"

#include "core/audio/manager_sound.h"
#include "kit/kit.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

using SoundTest = StageTest;

TEST_F(SoundTest, MusicFadesOverToANewTuneAndIgnoresTheCurrentOne) {
  const AudioSource& music = ManagerSound::Instance().MusicSource();
  GB.settingMusicDetail = 0.5f;
  PlayMusic(acMusic_Mirt_Menu);
  RunFor(1);
  PlayMusic(acMusic_Mirt_Boss);
  RunFor(0.1f);
  // After 0.1 seconds the old tune is still the clip and its volume is halfway down, from 0.5 to
  // 0.25; the new clip comes later.
  EXPECT_EQ(music.clip, acMusic_Mirt_Menu);
  EXPECT_NEAR(music.volume, 0.25f, 0.05f);
  RunFor(1);
  EXPECT_EQ(music.clip, acMusic_Mirt_Boss);
  EXPECT_EQ(music.volume, 0.5f);

  StopMusic(false);
  PlayMusic(acMusic_Mirt_Boss);
  EXPECT_FALSE(music.IsPlaying());
  ResumeMusic(true);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundTest, StoredVolumesReachTheMixerAndMutedMusicCanBeTurnedUp) {
  GB.settingSoundDetail = GB.settingMusicDetail = 0;
  BuildStage(SceneRoot());
  EXPECT_EQ(GroupGain(AudioGroup::Effects), 0);

  PlayMusic(acMusic_Mirt_Menu);
  RunFor(1);
  UpdateVolumeMixerMusic(1);
  // The two factors multiply, so a source left at the stored 0 would stay silent however far the
  // mixer is turned up.
  EXPECT_EQ(GroupGain(AudioGroup::Music) * ManagerSound::Instance().MusicSource().volume, 1);
}

TEST_F(SoundTest, OnlyASilentPressGetsAClick) {
  const auto button = kit::GreenButton(UtilsMirt::ParentOrCanvas(), "Button", {});
  Tap("Button");
  button.OnPress([] { PlaySound(acSound_Reward); });
  Tap("Button");
  EXPECT_EQ(TimesPlayed(acSound_Click), 1);
}

}  // namespace
}  // namespace mirt
