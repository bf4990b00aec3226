/*
 * Builds two popups around the same sound and music settings, one for a level in play and one for
 * use outside it. VolumeFrame makes what they share, and each builder adds its own buttons. Only
 * the first is handed to PauseDuring, and only it offers a way back to the map.
 */
#include "match3/menus/menu_pause.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/ui/alert.h"
#include "core/ui/placing.h"
#include "match3/menus/frame.h"
#include "match3/play/level_manager.h"
#include "match3/scene/flow.h"
#include "screens/settings/settings_sound_music.h"

namespace mirt::match3 {
namespace {

void ActionButtonBack() {
  PlayClick();
  // Nothing is left yet: BackToMap runs as the alert's OK action, and the pause popup is not
  // closed here.
  UtilsMirt::ShowPopupAlert({.title = ScriptLocalization::Quit(),
                             .content = ScriptLocalization::Are_you_sure_you_want_to_quit_(),
                             .isConfirm = true,
                             .actionButtonOk = BackToMap,
                             .isCartoon = true});
}

kit::FrameParts VolumeFrame(SceneObject& parent, std::string name, std::string title) {
  const auto frame = MenuFrame(parent, std::move(name), {880, 600}, std::move(title));
  BuildSettingsSoundMusic(frame.panel, ui::Top(0, -240));
  kit::CloseButton(frame.panel);
  return frame;
}

// Returns its popup so that it can be passed on to PauseDuring; BuildSettings pauses nothing and
// returns nothing.
kit::Popup& BuildMenuPause(SceneObject& parent) {
  const auto frame = VolumeFrame(parent, "MenuPause", ScriptLocalization::Paused());
  kit::RedButton(frame.panel, "ButtonBack", ui::Bottom(-185, 125), ScriptLocalization::Quit())
      .OnPress(ActionButtonBack);
  kit::GreenButton(frame.panel, "ButtonResume", ui::Bottom(185, 125),
                   ScriptLocalization::Continue())
      .OnPress(frame.popup, &kit::Popup::Close);
  return frame.popup;
}

void BuildSettings(SceneObject& parent) {
  const auto frame = VolumeFrame(parent, "Settings", ScriptLocalization::Settings());
  kit::GreenButton(frame.panel, "ButtonOk", ui::Bottom(0, 125), ScriptLocalization::OK())
      .OnPress(frame.popup, &kit::Popup::Close);
}

}  // namespace

void OpenMenuPause() {
  if (LevelManager::THIS->IsPlaying()) PauseDuring(UtilsMirt::ShowPopupTemplate(BuildMenuPause));
}

void OpenSettings() { UtilsMirt::ShowPopupTemplate(BuildSettings); }

}  // namespace mirt::match3
