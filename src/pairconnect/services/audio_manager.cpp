/*
 * Applies the stored music and effects volumes to the audio groups and builds the buttons that
 * flip them between 0 and 1. Toggle stores the new volume, applies it and emits `changed`, on
 * which the switches built here redraw, so a switch for both follows one for music alone. The
 * volumes multiply the gains from GB, and OnDestroy puts those gains back unscaled.
 */
#include "pairconnect/services/audio_manager.h"

#include "core/audio/sound.h"
#include "core/state/gb.h"
#include "engine/audio/audio.h"
#include "kit/kit.h"
#include "platform/platform.h"

namespace mirt::pairconnect {
namespace {

constexpr std::string_view kMusicKey = "Music Volume";
constexpr std::string_view kEffectsKey = "SFX Volume";
constexpr double kButtonSoundGap = 0.05;

float Volume(std::string_view key) {
  return Clamp01(platform::Services().GetPreferences().GetFloat(key, 1));
}

void ScaleVolumes(float music, float effects) {
  SetGroupGain(AudioGroup::Music, GB.settingMusicDetail * music);
  SetGroupGain(AudioGroup::Effects, GB.settingSoundDetail * effects);
}

void ApplyVolumes() { ScaleVolumes(Volume(kMusicKey), Volume(kEffectsKey)); }

struct SwitchLook {
  const char* name;
  kit::Glyph on;
  kit::Glyph off;
};

// In the order of `Audible`.
constexpr SwitchLook kSwitchLooks[] = {{"ButtonMusic", kit::Glyph::Music, kit::Glyph::Music},
                                       {"ButtonSound", kit::Glyph::Sound, kit::Glyph::Mute},
                                       {"ButtonMute", kit::Glyph::Sound, kit::Glyph::Mute}};

}  // namespace

void AudioManager::OnStart() {
  ApplyVolumes();
  PlayMusic("music/Pairs"_sound);
}

void AudioManager::OnDestroy() { ScaleVolumes(1, 1); }

// Each half passes when `what` does not cover it, so Both is mute only when both volumes are 0.
// With music at 0 and effects at 1, Both is not mute, and Toggle silences the two.
bool AudioManager::IsMute(Audible what) {
  return (what == Audible::Effects || Volume(kMusicKey) == 0) &&
         (what == Audible::Music || Volume(kEffectsKey) == 0);
}

void AudioManager::Toggle(Audible what) {
  const float volume = IsMute(what) ? 1 : 0;
  platform::Store& preferences = platform::Services().GetPreferences();
  if (what != Audible::Effects) preferences.Set(kMusicKey, volume);
  if (what != Audible::Music) preferences.Set(kEffectsKey, volume);
  ApplyVolumes();
  changed.Emit();

  // A press within 0.05 seconds of the last button sound still toggles, but stays silent.
  if (RealTime() < nextButtonSound_) return;
  nextButtonSound_ = RealTime() + kButtonSoundGap;
  PlaySound("sounds/pairs/Button"_sound);
}

void BuildSoundSwitch(SceneObject& parent, const Placement& place, Audible what) {
  AudioManager& audio = AudioManager::Instance();
  const SwitchLook& look = kSwitchLooks[static_cast<int>(what)];
  const kit::ButtonParts button =
      kit::RoundButton(parent, look.name, place, look.on).OnPress(audio, [&audio, what] {
        audio.Toggle(what);
      });
  ui::Image& icon = *button.icon;
  const auto show = [&object = button.object, &icon, look, what] {
    const bool isMute = AudioManager::IsMute(what);
    // Music has one glyph for both states, so only the tone tells them apart.
    icon.SetSprite(kit::SpriteOf(isMute ? look.off : look.on));
    kit::SetTone(object, isMute ? kit::Tone::Grey : kit::Tone::Blue);
  };
  show();
  audio.changed.Connect({button.object, icon, show});
}

}  // namespace mirt::pairconnect
