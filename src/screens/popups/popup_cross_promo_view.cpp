/*
 * Lays out the promotion: a framed poster with the OK button below it. The picture and the label
 * stay empty here, and `PopupCrossPromo::Init` supplies both.
 */
#include "kit/kit.h"
#include "screens/popups/popup_cross_promo.h"

namespace mirt {

PopupCrossPromo& BuildPopupCrossPromo(SceneObject& parent) {
  const auto frame = kit::PopupFrame(parent, "PopupCrossPromo", {.size = {1300, 900}});
  auto& promo = frame.root.Add<PopupCrossPromo>();
  promo.popup = frame.popup;
  SceneObject& inset = kit::Inset(frame.panel, "Poster", ui::Inset(60, 60, 60, 190));
  promo.promoImage = kit::Picture(inset, "PromoImage", ui::Fill(18));
  kit::CloseButton(frame.panel).OnPress(promo, &PopupCrossPromo::ActionButtonCancel);

  const auto ok = kit::GreenButton(frame.panel, "ButtonOk", ui::Bottom(0, 112).Sized(480, 112))
                      .OnPress(promo, &PopupCrossPromo::ActionButtonOk);
  // The one button yields both handles: its object, to hide it, and its label, to word it.
  promo.buttonOk = ok;
  promo.textButtonOk = ok;
  return promo;
}

}  // namespace mirt
