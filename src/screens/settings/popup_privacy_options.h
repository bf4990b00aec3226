#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirt {

class Text;
namespace kit {
class Popup;
}
namespace ui {
class Button;
class Toggle;
}  // namespace ui

// Each option is stored as soon as it is switched; closing passes the changes on to the services.
class PopupPrivacyOptions : public Component {
 public:
  // From the splash, closing it ends the first launch.
  static void Open(bool isFromSplash);

  void OnToggleValueChange_AllowAnalytics(bool isOn);
  void OnToggleValueChange_AdsPersonalization(bool isOn);
  void OnToggleValueChangeSharePersonalData(bool isOn);
  void ShowAgeForm();
  void ShowConsentForm();
  void ActionButtonPrivacyPolicy();
  void Close();

  void OnStart() override;
  void OnQuit() override { ApplyUnder18Rule(); }

  Handle<kit::Popup> popup;
  Handle<ui::Toggle> toggleAdsPersonalization;
  Handle<ui::Toggle> toggleSharePersonalData;
  Handle<ui::Toggle> toggleAllowAnalytics;
  Handle<Text> textDetail;
  Handle<ui::Button> buttonOK;
  Handle<ui::Button> buttonShowConsentForm;
  Handle<SceneObject> buttonShowAgeForm;
  Handle<SceneObject> buttonPrivacyPolicy;

 private:
  void ShowDetail();
  void AgeGiven();
  void ChangeOption(bool& option, bool isOn);
  void ApplyUnder18Rule();
  void ConsentFormEnded(const std::string& error);
  void PassOnChanges() const;

  bool isFromSplash_ = false;
  bool didChange_ = false;
  bool lastOptionPrivacy_AllowAnalytics_ = false;
};

PopupPrivacyOptions& BuildPopupPrivacyOptions(SceneObject& parent);

}  // namespace mirt
