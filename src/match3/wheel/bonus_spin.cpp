/*
 * Sells a spin of the reward wheel and plays it. The outcome is fixed before anything moves: a
 * random holding time gives the resting angle, the angle gives the slot, and the slot's prize is
 * stored. The tweens then only act out that result through Turn, which also flicks the tongue as
 * pegs go by.
 */
#include "match3/wheel/bonus_spin.h"

#include "core/audio/sound.h"
#include "core/utils/random.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "kit/popup.h"
#include "match3/economy/paying.h"
#include "match3/menus/reward_icon.h"

namespace mirt::match3 {
namespace {

constexpr float kVelocity = 3000;  // Degrees a second, clockwise.
constexpr float kStopTime = 3;
constexpr float kLongestExtraTime = 2;
constexpr float kCoastSeconds = 2.4f;
constexpr float kRestSeconds = 0.6f;
// An ease-out of the fourth power that starts at full speed covers this much.
constexpr float kCoastDegrees = kVelocity * kCoastSeconds / 4;

constexpr float kFlickDegrees = 26;
constexpr float kFlickSeconds = 0.3f;
constexpr float kShortestTick = 0.06f;

}  // namespace

void BonusSpin::OnStart() { PlaySound(acSound_Reward); }

void BonusSpin::BuyStartSpin() {
  PlayClick();
  const int price = NextSpinPrice();
  // A free spin skips the payment, and a refused payment leaves both buttons usable.
  if (price > 0 && !PayDiamonds(price)) return;
  // Blocks a second purchase, and closing by the button, while the wheel turns.
  buyButton->SetInteractable(false);
  closeButton->SetInteractable(false);
  StartRoutine(Spin());
}

// The prize is stored along with its price, so quitting while the wheel turns loses nothing.
Routine BonusSpin::Spin() {
  const float heldSeconds = kStopTime + RandomFloat(0, kLongestExtraTime);
  const float released = kVelocity * heldSeconds;
  // Held for 4 seconds, the wheel turns 12000 degrees and would coast 3000 * 2.4 / 4 = 1800 more,
  // so the resting angle is sought from 13800.
  const float rest = RestingAngle(released + kCoastDegrees);
  const RewardWheel prize = kWheelSlots[SlotAt(rest)];
  StoreSpin(prize);
  SyncReward();

  const auto turn = [this](float degrees) { Turn(degrees); };
  tween::Value(*this, 0, released, heldSeconds, turn);
  // Waits out the first tween and starts from its end angle, at about the same speed, so the
  // release does not show as a jolt.
  tween::Value(*this, released, rest, kCoastSeconds, turn).Delay(heldSeconds).Curve(Ease::OutQuart);
  co_await Seconds(heldSeconds + kCoastSeconds);
  shine->SetActive(true);
  co_await Seconds(kRestSeconds);
  ShowWheelReward(prize);
  PlayClick();
  popup->Close();
}

void BonusSpin::Turn(float degrees) {
  const bool hasPassedPeg = SlotAt(degrees) != SlotAt(turned_);
  // Stored before the early return, or a peg passed during the pause between ticks would count
  // later.
  turned_ = degrees;
  wheel->SetRotation(-degrees);
  if (!hasPassedPeg || GameTime() < nextTick_) return;

  // At 0.06 seconds apart, there are at most about 16 ticks a second, however fast the pegs pass.
  nextTick_ = GameTime() + kShortestTick;
  PlaySound(acSound_Match3_TongueSpin);
  // An unfinished flick would go on pulling the tongue back against the new one.
  tween::Cancel(*tongue);
  tongue->SetRotation(kFlickDegrees);
  tween::Rotate(*tongue, 0, kFlickSeconds).Curve(Ease::OutBack);
}

}  // namespace mirt::match3
