// A fish tells how it is by its colours: pale when hungry, bright before a drop.

#include "core/audio/sound.h"
#include "core/state/cs_tank.h"
#include "tank/effects/vfx.h"
#include "tank/entities/fish.h"
#include "tank/entities/fish_traits.h"

namespace mirt {
namespace {

constexpr float kPulseSeconds = 0.5f;
constexpr float kDeathSeconds = 0.2f;
constexpr float kBright = 2;

}  // namespace

void Fish::ShowBubbleBurst() const {
  UtilsMirt::ShowVfxBubbleBlastTouch(Centre(), BubbleScale(fishType, fishChildId));
}

void Fish::PlaySoundEat() const {
  PlaySound(BySize(fishChildId, acSound_EatHigh, acSound_EatMedium, acSound_EatLow));
}

void Fish::ShowGrowth() const {
  PlaySound(acSound_GrowUp);
  // The last number serves every size above medium.
  UtilsMirt::ShowVfxGrowUpOnObject(Object(), BySize(fishChildId, 0.35f, 0.5f, 0.7f));
}

Tween Fish::FadeSaturation(float to, float seconds) {
  // A pulse has no end of its own, so without this it would go on writing the same field against
  // the new fade.
  saturation_.Cancel();
  return saturation_ = tween::Field(*this, mRenderer->look.saturation, to, seconds);
}

Tween Fish::FadeBrightness(float to, float seconds) {
  brightness_.Cancel();
  return brightness_ = tween::Field(*this, mRenderer->look.brightness, to, seconds);
}

void Fish::ShowFed() {
  mFishSaved->isTweening_HungryMuch = mFishSaved->isTweening_Dead = false;
  // Also ends the pulse of hunger, and brings the colour back from wherever the pulse had got to.
  FadeSaturation(1, kPulseSeconds);
}

void Fish::ShowHungryMuch() {
  mFishSaved->isTweening_HungryMuch = true;
  // The pulse swings between its starting value and 0, so it has to start from full colour.
  mRenderer->look.saturation = 1;
  FadeSaturation(0, kPulseSeconds).PingPong();
}

void Fish::ShowDead() {
  mFishSaved->isTweening_HungryMuch = false;
  mFishSaved->isTweening_Dead = true;
  // Takes the place of the pulse, and the fish stays pale.
  FadeSaturation(0, kDeathSeconds);
  StopEffectDrop();
}

void Fish::ShowStarGlow() {
  mFishSaved->isTweening_Glow_StarAffected = true;
  mRenderer->look.brightness = 1;
  FadeBrightness(kBright, kPulseSeconds).PingPong();
}

void Fish::ShowEffectDrop() {
  if (fishType != E_FishId::Jelly) FadeBrightness(kBright, CS::TIMER_DROP_PREPARATION);
}

void Fish::StopEffectDrop() {
  // The star's glow and the glow before a drop share one tween, so a drop cuts the star's glow
  // short. Once the brightness is back at 1, a living fish that is still under the star starts to
  // pulse again.
  FadeBrightness(1, kPulseSeconds).Then(*this, [this] {
    if (mFishSaved->isTweening_Glow_StarAffected && !mEntitySaved->isDead) ShowStarGlow();
  });
}

}  // namespace mirt
