/*
 * Runs a toolbar slot: what it offers, whether it is open and whether the coins suffice. The Init
 * methods store the action and the tag, then open or lock the slot. A press runs the action while
 * the slot is open and the run goes on. The late frame compares the run's coins with the shown
 * price and recolours the tag on a change.
 */
#include "screens/hud/button_tool_bar.h"

#include "core/audio/sound.h"
#include "core/state/cs_fish.h"
#include "core/utils/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/growth.h"
#include "screens/hud/live_run.h"
#include "screens/hud/ornaments.h"

namespace mirt {
namespace {

constexpr int kPulses = 5;
constexpr float kGuideScale = 0.7f;
constexpr float kGuideSeconds = 0.5f;
constexpr float kOpenSeconds = 0.45f;

}  // namespace

void ButtonToolBar::InitButtonStatic(Sprite sprite, std::string name, mirt::Action onPress) {
  isStatic = true;
  action = std::move(onPress);
  SetIcon(sprite);
  ShowName(std::move(name));
  Unlock();
}

void ButtonToolBar::InitButton(Sprite sprite, const M_SlotData& slotData, mirt::Action onPress) {
  const auto* fish = CS::DATA_FISH.Find(slotData.fishId);
  // A slot that sells a known fish takes the fish's own price, and slotData.price counts for the
  // others.
  price = fish ? (*fish)->price_Game : slotData.price;
  SetIcon(sprite);
  Offer(price, slotData.isUnlocked, std::move(onPress));
}

void ButtonToolBar::InitButtonFoodQuantity_Child(const M_SlotData& slotData, mirt::Action onPress) {
  // The badge is one ahead of what the run has: with a food quantity of 1 it shows 2.
  ShowNextLevel(LiveRun().foodQuantity + 1);
  Offer(slotData.price, slotData.isUnlocked, std::move(onPress));
}

void ButtonToolBar::Offer(int coins, bool isOpen, mirt::Action onPress) {
  // Cleared before Lock, which shows no padlock on a static slot.
  isStatic = false;
  action = std::move(onPress);
  ShowPrice(coins);
  isOpen ? Unlock() : Lock(true);
}

void ButtonToolBar::ShowPrice(int coins) {
  ShowLabel(UtilsMirt::FormatNumberMoney(coins));
  // Must follow ShowLabel, which sets the shown price to 0; the other way round the tag would stay
  // green however few coins there are.
  shownPrice_ = coins;
}

void ButtonToolBar::Lock(bool hasData) {
  isUnlocked = false;
  goContent->SetActive(false);
  ShowGuide(hasData && !isStatic);
}

void ButtonToolBar::Unlock() {
  ShowGuide(false);
  // Repeated calls end here, so an open slot doesn't pop in again.
  if (isUnlocked) return;
  isUnlocked = true;
  goContent->SetActive(true);
  // What is open from the level's first frame needs no fanfare.
  if (!hasBeenSeen_) return;
  PopIn(*goContent, kOpenSeconds);
  AddBurst(Object(), "hud/SlotUnlock"_effect);
}

void ButtonToolBar::ShowGuide(bool shows) {
  // Stops the endless swing and goes back to full size, so that the next one runs from 1 to 0.7
  // again.
  tween::Cancel(*goGuide);
  goGuide->SetActive(shows);
  goGuide->SetScale(1);
  if (shows) tween::Scale(*goGuide, kGuideScale, kGuideSeconds).Curve(Ease::InOutSine).PingPong();
}

void ButtonToolBar::Pulse(float scale, float seconds) {
  // A call during a pulse is dropped, as it would shift the pivot in the middle of a swell.
  if (pulse_.Exists()) return;
  // The chest is the lowest slot and all are at the left edge: each swells away from the edges.
  // The guides point at a slot's centre, so that is its pivot again afterwards.
  ui::PivotToGrowOnScreen(Object(), scale);
  pulse_ = tween::Scale(Object(), scale, seconds)
               .Curve(Ease::InOutSine)
               .PingPong(kPulses)
               .Then(*this, [this] { ui::SetPivotInPlace(Object(), {0.5f, 0.5f}); });
}

void ButtonToolBar::Action() {
  PlaySound(acSound_Click_High);
  // A locked slot clicks too, but does nothing more.
  if (isUnlocked && !LiveRun().isFinished) action();
}

void ButtonToolBar::OnLateFrame() {
  // Set from the first late frame on, so Unlock calls before it open the slot without pop or
  // burst.
  hasBeenSeen_ = true;
  const bool isAffordable = LiveRun().moneyGreen >= shownPrice_;
  if (isAffordable != isAffordable_) ShowAffordable(isAffordable);
}

}  // namespace mirt
