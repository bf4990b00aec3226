#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

namespace ui {
class Slider;
}

// The two volume sliders. They act at once, and what has changed is stored when they go out of
// sight or the game goes to the background.
class SettingsSoundMusic : public Component {
 public:
  void ValueChangedSliderSound(float volume);
  void ValueChangedSliderMusic(float volume);
  void StoreChanges();

  Handle<ui::Slider> sliderSound;
  Handle<ui::Slider> sliderMusic;

 private:
  void OnEnable() override;
  void OnBackground() override { StoreChanges(); }
  void OnDisable() override { StoreChanges(); }

  float settingSoundLast_ = 0;
  float settingMusicLast_ = 0;
};

// Two rows, 640 x 220 unless sized.
SettingsSoundMusic& BuildSettingsSoundMusic(SceneObject& parent, const Placement& place);

}  // namespace mirt
