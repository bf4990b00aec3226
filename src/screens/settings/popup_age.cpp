/*
 * Asks for the player's age with a slider that writes straight to GB.age, so the rest of the game
 * sees the new age before OK is pressed. OnStart keeps the values found at the opening, Cancel
 * puts them back, and OK stores the age. On a first launch OK also opens the privacy popup.
 */
#include "screens/settings/popup_age.h"

#include "core/audio/sound.h"
#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "core/utils/delay.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "kit/popup.h"
#include "screens/settings/popup_privacy_options.h"

namespace mirt {
namespace {

constexpr int kOldestShown = 60;

constexpr float kHandDelay = 0.5f;
constexpr float kHandSeconds = 1;
constexpr float kHandTravel = 150;
constexpr float kHandFadesFrom = 0.7f;  // Of its way.

}  // namespace

PopupAge& PopupAge::Open(bool isFromSplash) {
  PopupAge& age = UtilsMirt::ShowPopupTemplate(BuildPopupAge);
  age.isFromSplash_ = isFromSplash;
  return age;
}

void PopupAge::OnStart() {
  ageOrigin_ = GB.age;
  didPrivacyChangeOrigin_ = GB.optionPrivacyDidChange;
  // An age of 0 means none was given yet. OK then stays hidden until the slider is moved.
  const bool isGiven = GB.age > 0;
  if (isGiven) {
    sliderSound->Show(static_cast<float>(GB.age));
    ShowAge();
  }
  buttonOK->SetActive(isGiven);
  buttonCancel->SetActive(!isFromSplash_);
  imgHand->Object().SetActive(isFromSplash_ && !isGiven);
  DoDelay(*this, kHandDelay, &PopupAge::StartHandLoop);
}

void PopupAge::StartHandLoop() {
  const Vec2 start = imgHand->Object().LocalPosition();
  tween::Value(*imgHand, 0, 1, kHandSeconds, [hand = imgHand, start](float way) {
    hand->Object().SetLocalPosition(start + Vec2{kHandTravel * way, 0});
    // Opaque for the first 0.7 of the way, then fading to nothing: at 0.85 the alpha is 1 - 0.15 /
    // 0.3 = 0.5.
    hand->color.a = 1 - Clamp01((way - kHandFadesFrom) / (1 - kHandFadesFrom));
  }).Loop();
}

void PopupAge::ShowAge() {
  // Only the text is capped: at 65 it reads "60+" while GB.age holds 65.
  textAge->SetText(GB.age < kOldestShown ? std::to_string(GB.age) : "60+");
}

void PopupAge::ValueChangedSliderSound(float value) {
  buttonOK->SetActive(true);
  imgHand->Object().SetActive(false);
  GB.age = RoundToInt(value);
  ShowAge();
  if (GB.age != ageOrigin_) GB.optionPrivacyDidChange = true;
}

void PopupAge::ActionButtonOk() {
  PlayClick();
  if (isFromSplash_) PopupPrivacyOptions::Open(true);
  SaveField(GB.age);
  popup->Close();
}

void PopupAge::ActionButtonCancel() {
  PlayClick();
  // The slider has already changed both fields, so leaving them would keep an age the player
  // called off.
  GB.age = ageOrigin_;
  GB.optionPrivacyDidChange = didPrivacyChangeOrigin_;
  popup->Close();
}

}  // namespace mirt
