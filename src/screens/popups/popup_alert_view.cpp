/*
 * Builds the two looks of the alert. Each makes its own frame and leaves the title, message,
 * buttons and handles to `FillAlert`, so one `PopupAlert` class serves both. The texts start empty
 * and get their words in `PopupAlert::Init`.
 */
#include "core/fx/rotation.h"
#include "kit/kit.h"
#include "screens/popups/popup_alert.h"

namespace mirt {
namespace {

PopupAlert& FillAlert(const kit::FrameParts& frame, const Placement& content) {
  auto& alert = frame.root.Add<PopupAlert>();
  alert.popup = frame.popup;
  alert.textTitle = kit::Title(frame.panel);
  alert.textContent = kit::Label(frame.panel, "Content", content, {}, kit::kPanelText.Sized(44));

  SceneObject& buttons = kit::Row(frame.panel, "Buttons", ui::BottomBand(116, 112), 48);
  // The back key is tied to Cancel, not to the cross, so that in a question it gives an answer.
  const auto cancel = kit::RedButton(buttons, "ButtonCancel", {})
                          .OnPress(alert, &PopupAlert::ActionButtonCancel)
                          .OnBackKey();
  // The object and its label are kept apart: `Init` hides the one for a plain message and words
  // the other.
  alert.goButtonCancel = cancel.object;
  alert.textButtonCancel = cancel.label;
  alert.textButtonOk =
      kit::GreenButton(buttons, "ButtonOk", {}).OnPress(alert, &PopupAlert::ActionButtonOk).label;
  alert.goButtonClose =
      kit::CloseButton(frame.panel).OnPress(alert, &PopupAlert::ActionButtonClose).object;
  return alert;
}

}  // namespace

PopupAlert& BuildPopupAlert(SceneObject& parent) {
  const auto frame = kit::PopupFrame(parent, "PopupAlert", {.size = {1040, 620}});
  return FillAlert(frame, ui::Inset(80, kit::kTitleMargin, 80, 196));
}

// A fish brings the news.
PopupAlert& BuildPopupAlertCartoon(SceneObject& parent) {
  const auto frame = kit::PopupFrame(parent, "PopupAlert", {.size = {1140, 640}});
  SceneObject& fish = kit::Picture(frame.panel, "Fish", ui::Left(186, 40).Sized(230, 230),
                                   "items/FishGuppy_Static"_sprite)
                          .Object();
  // A negative x scale mirrors the picture, so the fish faces the other way.
  fish.SetScale({-1, 1});
  fish.Add<PendulumRotation>().rotationSpeed = 3;
  // Added before the message, which has to lie over it.
  kit::SpeechBubble(frame.panel, "Speech", ui::Inset(350, 110, 64, 196));
  // The bubble's inset plus a margin: 350 + 34 and 64 + 34 at the sides, 110 + 22 and 196 + 22
  // above and below.
  return FillAlert(frame, ui::Inset(384, 132, 98, 218));
}

}  // namespace mirt
