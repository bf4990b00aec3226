/*
 * Builds the two volume rows, an icon and a slider each, and binds them to SettingsSoundMusic. The
 * root is sized first, because each row takes its slider's width from it.
 */
#include "core/audio/sound.h"
#include "kit/kit.h"
#include "screens/settings/settings_sound_music.h"

namespace mirt {
namespace {

ui::Slider& AddRow(SceneObject& parent, std::string name, float y, Sprite icon) {
  kit::Picture(parent, "Icon", ui::Left(48, y).Sized(96, 96), icon);
  // The 120 leaves room for the icon of 96 and a gap of 24. A root 640 wide gives a slider of 520,
  // centred 260 from the right edge and so ending at it.
  const float width = parent.GetRect().Size().x - 120;
  return kit::Slider(parent, std::move(name), ui::Right(-width / 2, y).Sized(width, 0));
}

}  // namespace

SettingsSoundMusic& BuildSettingsSoundMusic(SceneObject& parent, const Placement& place) {
  SceneObject& root = parent.AddChild("SoundMusic", kit::OrSized(place, {640, 220}));
  auto& volumes = root.Add<SettingsSoundMusic>();
  volumes.sliderSound = AddRow(root, "SliderSound", 58, "icons/Sound"_sprite)
                            .OnChange(volumes, &SettingsSoundMusic::ValueChangedSliderSound);
  volumes.sliderMusic = AddRow(root, "SliderMusic", -58, "icons/Music"_sprite)
                            .OnChange(volumes, &SettingsSoundMusic::ValueChangedSliderMusic);
  // Lets the player hear the volume that was chosen.
  volumes.sliderSound->wentUp.Connect(PlayClick);
  return volumes;
}

}  // namespace mirt
