/*
 * Runs the settings popup: the frame rate, the way to the language and privacy popups, and the
 * links to share, rate and write. Changes go to GB at once, and closing stores the language and
 * volumes. It then either returns to the main menu, if the language is a new one, or just closes
 * the popup.
 */
#include "screens/settings/settings.h"

#include "core/audio/sound.h"
#include "core/persistence/stored_keys.h"
#include "core/scenes/navigation.h"
#include "core/services/analytics.h"
#include "core/services/recommend.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "kit/popup.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/panel_more_game.h"
#include "screens/menu/support_mail.h"
#include "screens/settings/language_flag.h"
#include "screens/settings/popup_language.h"
#include "screens/settings/popup_privacy_options.h"
#include "screens/settings/settings_sound_music.h"

namespace mirt {

void UtilsMirt::ShowSettings(SceneObject* parent) { ShowPopupTemplate(BuildSettings, parent); }

void Settings::OnStart() {
  // Two copies with different lives: languageLast_ stays as it was at the opening, while
  // languageStored_ follows each store. After "en" to "fr" and a trip to the background, closing
  // has nothing left to store but still sees that the language changed.
  languageLast_ = languageStored_ = GB.language;
  sliderFPS->Show(GB.FPS);
  textFps->SetText(std::to_string(GB.FPS));
  SetSpriteLanguage();
}

void Settings::SetSpriteLanguage() { imageButtonLanguage->SetSprite(FlagOf(GB.language)); }

void Settings::ValueChangedSliderFPS(float value) {
  GB.FPS = RoundToInt(value);
  textFps->SetText(std::to_string(GB.FPS));
  SetFrameRateCap(GB.FPS);
}

void Settings::ActionButtonLanguage() {
  PlayClick();
  PopupLanguage::Open({*this, &Settings::SetSpriteLanguage});
}

void Settings::ActionButtonPrivacy() {
  PlayClick();
  PopupPrivacyOptions::Open(false);
}

void Settings::ActionButtonShare() {
  PlayClick();
  UtilsMirt::ShareApp();
}

void Settings::ActionButtonRate() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUTTON_RATE, "settings");
  PlayClick();
  UtilsMirt::AskToRate();
}

void Settings::ActionButtonFeedback() {
  PlayClick();
  OpenSupportMail();
}

void Settings::ActionButtonClose() {
  PlayClick();
  StoreLanguage();
  soundMusic->StoreChanges();
  if (GB.language != languageLast_) return UtilsMirt::ActionBackToMainMenu(*this);

  // The menu may not be there, as the settings can be opened elsewhere.
  if (MainMenu::instance) MainMenu::instance->ShowMainGui();
  panelMoreGame->Hide();
  popup->Close();
}

void Settings::StoreLanguage() {
  // The exchange notes the current language as stored and compares it with the one before, so a
  // second call without a change does nothing.
  if (std::exchange(languageStored_, GB.language) == GB.language) return;
  SaveField(GB.language);
  GB.triggerSync = true;
}

}  // namespace mirt
