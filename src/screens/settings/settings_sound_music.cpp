/*
 * Applies the two volumes while their sliders move and stores them later, so that dragging doesn't
 * save at each step.
 */
#include "screens/settings/settings_sound_music.h"

#include "core/audio/sound.h"
#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"
#include "engine/ui/slider.h"

namespace mirt {
namespace {

void StoreIfChanged(const float& setting, float& stored) {
  // An exact comparison is enough, since `stored` is a plain copy of the setting. Updating it lets
  // StoreChanges run at closing and again in OnDisable with only one save.
  if (setting == stored) return;
  stored = setting;
  SaveField(setting);
  GB.triggerSync = true;
}

}  // namespace

void SettingsSoundMusic::OnEnable() {
  settingSoundLast_ = GB.settingSoundDetail;
  settingMusicLast_ = GB.settingMusicDetail;
  sliderSound->Show(GB.settingSoundDetail);
  sliderMusic->Show(GB.settingMusicDetail);
}

void SettingsSoundMusic::ValueChangedSliderSound(float volume) {
  GB.settingSoundDetail = volume;
  UpdateVolumeMixer();
}

void SettingsSoundMusic::ValueChangedSliderMusic(float volume) {
  GB.settingMusicDetail = volume;
  UpdateVolumeMixer();
}

void SettingsSoundMusic::StoreChanges() {
  StoreIfChanged(GB.settingSoundDetail, settingSoundLast_);
  StoreIfChanged(GB.settingMusicDetail, settingMusicLast_);
}

}  // namespace mirt
