/*
 * Builds the privacy popup: three option cards, a detail text and a row of buttons, each bound to
 * its method in PopupPrivacyOptions. Everything is built whatever the opener; OnStart then hides
 * the buttons that don't apply and sets the toggles. The popup gets no close button, so OK is the
 * way out and leads to Close().
 */
#include "core/localization/terms.h"
#include "kit/kit.h"
#include "screens/settings/popup_privacy_options.h"

namespace mirt {
namespace {

using namespace ScriptLocalization;

// Takes the terms as functions and calls them here, so the texts are in the language in use when
// the popup is built. Both labels end 220 short of the right edge, which leaves room for the
// toggle.
ui::Toggle& AddOption(SceneObject& list, const std::string& name, Term title, Term detail) {
  SceneObject& card = kit::Card(list, name, ui::TopBand(0, 164));
  kit::Label(card, "Name", ui::Inset(36, 12, 220, 100), title(),
             kit::kHeadingText.Sized(42).Aligned(Align::Left));
  kit::Label(card, "Detail", ui::Inset(36, 64, 220, 16), detail(),
             kit::kSmallText.Aligned(Align::Left, VerticalAlign::Top));
  return kit::Toggle(card, "Toggle" + name, ui::Right(-115, 2));
}

}  // namespace

PopupPrivacyOptions& BuildPopupPrivacyOptions(SceneObject& parent) {
  using Self = PopupPrivacyOptions;
  const auto frame = kit::PopupFrame(parent, "PopupPrivacyOptions",
                                     {.size = {1520, 940}, .motion = {.panelOut = 0.5f}});
  auto& self = frame.root.Add<Self>();
  self.popup = frame.popup;
  frame.panel.GetRect().SetAnchoredPosition({0, -24});  // Room for the ribbon.
  kit::Title(frame.panel, PRIVACY_OPTIONS());

  // The height holds exactly three cards with their gaps: 3 * 164 + 2 * 12 = 516. A fourth option
  // needs a taller band.
  SceneObject& list = kit::Column(frame.panel, "Options", ui::TopBand(-358, 516, 60), 12);
  self.toggleAdsPersonalization =
      AddOption(list, "AdsPersonalization", aAds_personalization, aAds_personalization_detail)
          .OnChange(self, &Self::OnToggleValueChange_AdsPersonalization);
  self.toggleSharePersonalData =
      AddOption(list, "SharePersonalData", aDo_not_sell_my_info, aDo_not_sell_my_info_detail)
          .OnChange(self, &Self::OnToggleValueChangeSharePersonalData);
  self.toggleAllowAnalytics =
      AddOption(list, "AllowAnalytics", aAllow_user_analytics, aAllow_user_anallytics_details)
          .OnChange(self, &Self::OnToggleValueChange_AllowAnalytics);
  // Empty until ShowDetail chooses the text, which depends on the opener and on the player's age.
  self.textDetail = kit::Label(frame.panel, "TextDetail", ui::BottomBand(246, 140, 70), {},
                               kit::kPanelText.Sized(32));

  constexpr Placement kButton = ui::Centre().Sized(330, 112);
  // With all four buttons shown, the row takes 4 * 330 + 3 * 22 = 1386 of the panel's 1520.
  SceneObject& buttons = kit::Row(frame.panel, "Buttons", ui::BottomBand(110, 112), 22);
  self.buttonPrivacyPolicy =
      kit::BlueButton(buttons, "ButtonPrivacyPolicy", kButton, Privacy_Policy())
          .OnPress(self, &Self::ActionButtonPrivacyPolicy);
  self.buttonShowConsentForm =
      kit::BlueButton(buttons, "ButtonConsentForm", kButton, Translate("privacy_consent_form"))
          .OnPress(self, &Self::ShowConsentForm);
  self.buttonShowAgeForm =
      kit::BlueButton(buttons, "ButtonAge", kButton, Age()).OnPress(self, &Self::ShowAgeForm);
  self.buttonOK = kit::GreenButton(buttons, "ButtonOk", kButton, OK()).OnPress(self, &Self::Close);
  return self;
}

}  // namespace mirt
