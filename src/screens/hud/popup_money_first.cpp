/*
 * Runs the gift of the first coins from opening to payment. OnStart fades in the dim and pops up
 * the panel; OK sends the coin towards the purse, and only when it arrives does Pay add the money,
 * start the introduction and remove the popup.
 */
#include "screens/hud/popup_money_first.h"

#include "core/audio/sound.h"
#include "core/state/cs_tank.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/live_run.h"

namespace mirt {
namespace {

constexpr float kDim = 0.6f;
constexpr float kFlightSeconds = 0.8f;

}  // namespace

void PopupMoneyFirst::OnStart() {
  tween::Fade(*cgBackgroundDim, kDim, 0.8f);
  goPopup->SetScale(0);
  tween::Scale(*goPopup, 1, 0.6f).Delay(0.4f).Curve(Ease::OutBack);
}

void PopupMoneyFirst::ActionButtonOk() {
  PlayClick();
  // The flag is set by the first press, so a second one during the flight cannot pay twice.
  if (!std::exchange(isClosing_, true)) HideOut();
}

void PopupMoneyFirst::HideOut() {
  SceneObject& coin = cgCoin->Object();
  // Ends the endless bobbing, which would pull against the flight.
  tween::Cancel(coin);
  // Taken out of the panel, the coin is not shrunk along with it; keeping its world place avoids a
  // jump.
  coin.SetParent(Object(), Keep::World);
  tween::Scale(coin, 0.5f, kFlightSeconds);
  // Ends at 0.3 + 0.5 = 0.8 seconds, just as the coin lands.
  tween::Fade(*cgCoin, 0, 0.5f).Delay(0.3f);
  tween::Move(coin, destinationCoin, kFlightSeconds)
      .Curve(Ease::OutSine)
      .Then(*this, &PopupMoneyFirst::Pay);

  tween::Fade(*cgBackgroundDim, 0, 0.4f);
  // The opening lasts until 0.4 + 0.6 = 1 second, so an early press can still find it running.
  tween::Cancel(*goPopup);
  tween::Scale(*goPopup, 0, 0.3f).Curve(Ease::InBack);
}

void PopupMoneyFirst::Pay() {
  LiveRun().moneyGreen += CS::MONEY_FOR_START_GAME;
  BarMoneyGreen::instance->UpdateUI(true);
  ManagerGame::instance->AddFishLevel_1_1();
  Object().Destroy();
}

}  // namespace mirt
