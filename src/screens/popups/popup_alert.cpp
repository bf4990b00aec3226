/*
 * Opens an alert and carries out its answer. `ShowPopupAlert` builds the plain or the cartoon
 * view, and `Init` then fills it and stores the two actions. The buttons run those actions and
 * leave through `HideOut`.
 */
#include "screens/popups/popup_alert.h"

#include "core/audio/sound.h"
#include "core/localization/localize.h"
#include "core/ui/placing.h"

namespace mirt {

PopupAlert& UtilsMirt::ShowPopupAlert(AlertOptions options) {
  PopupAlert& alert = ShowPopupTemplate(
      options.isCartoon ? BuildPopupAlertCartoon : BuildPopupAlert, options.parent);
  // The options are moved here, after the call above has read `isCartoon` and `parent`.
  alert.Init(std::move(options));
  return alert;
}

void PopupAlert::Init(AlertOptions options) {
  textTitle->SetText(std::move(options.title));
  textContent->SetText(std::move(options.content));
  LocalizeUnlessGiven(*textButtonOk, ScriptLocalization::OK, std::move(options.textButtonOk));
  LocalizeUnlessGiven(*textButtonCancel, ScriptLocalization::Cancel,
                      std::move(options.textButtonCancel));
  goButtonCancel->SetActive(options.isConfirm);
  actionButtonOk = std::move(options.actionButtonOk);
  actionButtonCancel = std::move(options.actionButtonCancel);
  // When this is false, OK leaves the popup open, so for a plain message the cross stays as the
  // way out.
  willHide = options.willHide;
  // The cross runs no action, so it must not be a way round an answer that the caller waits for.
  const bool awaitsAnswer = options.isConfirm ? !!actionButtonCancel : actionButtonOk && willHide;
  goButtonClose->SetActive(!awaitsAnswer);
}

void PopupAlert::OnStart() { PlaySound(acSound_Transition); }

void PopupAlert::ActionButtonOk() {
  actionButtonOk();
  if (willHide) HideOut();
}

void PopupAlert::ActionButtonCancel() {
  actionButtonCancel();
  HideOut();
}

// Both the click sound and the closing are here, so an OK that keeps the popup open does neither.
void PopupAlert::HideOut() {
  PlayClick();
  popup->Close();
}

}  // namespace mirt
