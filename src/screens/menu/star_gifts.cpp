/*
 * Adds up a stage's stars, shows which gifts are earned or taken, and pays for a gift when it is
 * pressed. ShowStage comes first, since it sets the stage and the total that a press is judged by.
 * The claim and the money are settled at once in ActionButtonGift; FlyToBar is only the show that
 * follows, and refreshes the money bar when the reward arrives.
 */
#include "screens/menu/star_gifts.h"

#include "core/audio/sound.h"
#include "core/persistence/stored_keys.h"
#include "core/resources/effects.h"
#include "core/resources/sprites.h"
#include "core/state/cs_prices.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/ui/group.h"
#include "kit/bars.h"
#include "screens/hud/bar_money.h"
#include "screens/menu/adventure_entry.h"
#include "tank/rules/displays.h"
#include "tank/rules/money.h"

namespace mirt {
namespace {

// Indexed by gift, like kRewards and StarGifts::gifts, so all three must keep the same order and
// length.
constexpr bool M_StageSaved::* kClaims[] = {&M_StageSaved::isGifted1, &M_StageSaved::isGifted2,
                                            &M_StageSaved::isGifted3};
constexpr M_RewardMoney kRewards[] = {CS::rewardMoney_GiftForStars1, CS::rewardMoney_GiftForStars2,
                                      CS::rewardMoney_GiftForStars3};

constexpr float kConfettiScale = 1.4f;
constexpr float kRiseSeconds = 1;
constexpr float kShowSeconds = 2;
constexpr float kFlightSeconds = 0.5f;

// A reference into the saved record, used both to read and to set the claim. Setting it stores
// nothing until SaveField is called.
bool& IsClaimed(int stage, int gift) { return GB.SAVED_STAGES.At(KeyOf(stage)).*kClaims[gift]; }

}  // namespace

void StarGifts::ShowStage(int stage) {
  stage_ = stage;
  totalStars_ = 0;
  for (int place = 0; place < CS::NUMBER_LEVELS_IN_STAGE; ++place)
    totalStars_ += StarsOf(kAllLevels[stage * CS::NUMBER_LEVELS_IN_STAGE + place]);
  sliderTotalStars->SetProgress(totalStars_, kMaxStars);

  // With 20 stars the first two gifts glow, as they need 9 and 18, and the third waits for 27. A
  // taken gift has its whole button hidden, glow included.
  for (int i = 0; i < std::ssize(gifts); ++i) {
    gifts[i].button->SetActive(!IsClaimed(stage, i));
    gifts[i].image->SetSprite(ManagerResource::spriteGiftSmall_Close);
    gifts[i].glow->SetActive(IsEarned(i));
  }
}

void StarGifts::ActionButtonGift(int index) {
  // The button stays up after a claim until the next ShowStage, so a second press can come and
  // must not pay again.
  if (IsClaimed(stage_, index)) return;
  if (!IsEarned(index)) return PlayClick();

  // Paid with the claim, so that leaving during the flight loses nothing. The bar waits for it.
  const int quantity = kRewards[index].quantity;
  IsClaimed(stage_, index) = true;
  SaveField(GB.SAVED_STAGES);
  UtilsMirt::AddMoneyYellow(quantity, true);
  GB.triggerSync = true;

  PlaySound(acSound_StarPopup);
  const Gift& gift = gifts[index];
  gift.image->SetSprite(ManagerResource::spriteGiftSmall_Open);
  gift.glow->SetActive(false);
  SceneObject& confetti = gift.button->Parent()->AddChild("Confetti");
  confetti.SetScale(kConfettiScale);
  confetti.Add<Particles>(ManagerResource::vfxConfettiBlastRainbow,
                          ParticlesOptions{.destroysObject = true});

  SceneObject& reward = UtilsMirt::ShowPopupTemplate(BuildRewardForStars, nullptr, quantity);
  reward.SetPosition(gift.button->Position());
  StartRoutine(FlyToBar(reward));
}

Routine StarGifts::FlyToBar(Handle<SceneObject> reward) {
  reward->SetScale(0);
  tween::Scale(*reward, 1, kRiseSeconds);
  tween::Move(*reward, {}, kRiseSeconds).Curve(Ease::InBack);
  // The rise takes the first of these two seconds, which leaves the reward at rest for one.
  co_await RealSeconds(kShowSeconds);

  tween::Move(*reward, barMoneyYellow->IconPosition(), kFlightSeconds).Curve(Ease::OutBack);
  // Waits out the first half of the flight, then fades during the second, so both end together at
  // 0.5 seconds.
  tween::Fade(*reward->Get<ui::Group>(), 0, kFlightSeconds / 2).Delay(kFlightSeconds / 2);
  co_await RealSeconds(kFlightSeconds);

  UtilsMirt::UpdateBarMoneyYellowUI(true);
  reward->Destroy();
}

}  // namespace mirt
