/*
 * Keeps the arcade sound setting in the preferences and applies it as a mute for as long as its
 * scene lasts.
 */
#include "arcade/sound_switch.h"

#include "engine/audio/audio.h"
#include "engine/render/drawable.h"
#include "platform/platform.h"

namespace mirt::arcade {
namespace {

constexpr std::string_view kPreference = "SoundVolume";
constexpr float kOffAlpha = 0.5f;

}  // namespace

void SoundSwitch::OnCreate() {
  // A missing preference counts as on, and so does any value but 0: a stored 0.3 is on, and
  // Apply() rewrites it as 1.
  isOn_ = platform::Services().GetPreferences().GetFloat(kPreference, 1) != 0;
  Apply();
}

// Lifts the mute so that it does not follow the player into other scenes; the choice itself stays
// in the preferences.
void SoundSwitch::OnDestroy() { SetMuted(false); }

void SoundSwitch::ToggleSound() {
  isOn_ = !isOn_;
  Apply();
}

void SoundSwitch::Apply() const {
  platform::Services().GetPreferences().Set(kPreference, isOn_ ? 1.0f : 0.0f);
  icon->color.a = isOn_ ? 1 : kOffAlpha;
  SetMuted(!isOn_);
}

}  // namespace mirt::arcade
