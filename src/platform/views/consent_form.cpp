/*
 * Asks a yes-or-no question in a popup and hands the answer to the form it was given. The panel
 * component owns that form and keeps it alive while the popup is up. Both buttons lead to the same
 * answering step.
 */
#include "kit/kit.h"
#include "platform/kit_panels.h"
#include "platform/views/panel_frame.h"

namespace mirt::platform {
namespace {

class ConsentPanel : public Component {
 public:
  ConsentPanel(std::unique_ptr<ConsentForm> form, kit::Popup& popup)
      : form_(std::move(form)), popup_(popup) {}

  void Consent() { Answer(true); }
  void Refuse() { Answer(false); }

 private:
  void Answer(bool consents) {
    // The form hears the answer before the popup closes, because closing destroys the canvas, and
    // with it this component and the form it owns.
    form_->Answer(consents);
    popup_->Close();
  }

  std::unique_ptr<ConsentForm> form_;
  Handle<kit::Popup> popup_;
};

}  // namespace

void KitPanels::ShowConsentForm(std::unique_ptr<ConsentForm> form) {
  const PanelWords words = supplies_.words();
  const auto frame = PanelFrame("ConsentForm", {.size = {1120, 640}});
  auto& panel = frame.root.Add<ConsentPanel>(std::move(form), frame.popup);
  kit::Title(frame.panel, words.consentTitle);
  kit::Label(frame.panel, "Question", ui::Inset(80, 110, 80, 200), words.consentQuestion);

  // Both look alike, so that neither answer is urged.
  kit::BlueButton(frame.panel, "ButtonRefuse", ui::Bottom(-240, 115).Sized(430, 112),
                  words.consentNo)
      .OnPress(panel, &ConsentPanel::Refuse);
  kit::BlueButton(frame.panel, "ButtonConsent", ui::Bottom(240, 115).Sized(430, 112),
                  words.consentYes)
      .OnPress(panel, &ConsentPanel::Consent);
}

}  // namespace mirt::platform
