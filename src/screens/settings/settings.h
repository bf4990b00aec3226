#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirt {

class PanelMoreGame;
class SettingsSoundMusic;
class Text;

namespace kit {
class Popup;
}
namespace ui {
class Image;
class Slider;
}  // namespace ui

// Every change acts at once. Closing stores the language and the volumes; the frame rate lasts
// until the game is closed.
class Settings : public Component {
 public:
  void ValueChangedSliderFPS(float value);
  void ActionButtonLanguage();
  void ActionButtonPrivacy();
  void ActionButtonShare();
  void ActionButtonRate();
  void ActionButtonFeedback();
  void ActionButtonClose();

  Handle<kit::Popup> popup;
  Handle<SettingsSoundMusic> soundMusic;
  Handle<ui::Slider> sliderFPS;
  Handle<Text> textFps;
  Handle<ui::Image> imageButtonLanguage;
  Handle<PanelMoreGame> panelMoreGame;

 private:
  void OnStart() override;
  void OnBackground() override { StoreLanguage(); }
  void SetSpriteLanguage();
  void StoreLanguage();

  std::string languageLast_;  // At the opening.
  std::string languageStored_;
};

Settings& BuildSettings(SceneObject& parent);

namespace UtilsMirt {
void ShowSettings(SceneObject* parent = nullptr);
}

}  // namespace mirt
