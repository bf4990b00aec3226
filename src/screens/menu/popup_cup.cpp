/*
 * Runs the cup popup: OnStart shrinks the statue to nothing, and RaiseCup later grows it, lights
 * the fireworks and reveals the text.
 */
#include "screens/menu/popup_cup.h"

#include "core/audio/sound.h"
#include "core/ui/placing.h"
#include "kit/popup.h"

namespace mirt {
namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kWaitsAfterFirework[] = {0.4f, 0.4f, 0.5f, 0.4f, 0};

}  // namespace

void UtilsMirt::ShowPopupCup(Action actionButtonClose, SceneObject* parent) {
  ShowPopupTemplate(BuildPopupCup, parent).actionButtonClose = std::move(actionButtonClose);
}

void PopupCup::OnStart() {
  goStatue->SetScale(0);
  PlaySound(acSound_Transition);
}

Routine PopupCup::RaiseCup() {
  tween::Scale(*goStatue, 1, kRiseSeconds).Curve(Ease::OutBack).InRealTime();
  co_await RealSeconds(kRiseSeconds);
  for (std::size_t i = 0; i < goFireworks.size(); ++i) {
    goFireworks[i]->SetActive(true);
    co_await RealSeconds(kWaitsAfterFirework[i]);
    // Takes effect in the first round, 0.9 seconds in; later rounds change nothing.
    goContent->SetActive(true);
  }
}

void PopupCup::ActionButtonClose() {
  // The caller's action runs before the popup is told to close.
  actionButtonClose();
  PlayClick();
  popup->Close();
}

}  // namespace mirt
