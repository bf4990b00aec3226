/*
 * Runs a coin's life from its toss to its return to the pool. A new or restored record is bound to
 * a pooled object by Init, and the coin then ends either by being tapped, which flies it to the
 * bar and credits it, or by expiring on the ground. The record's isCollected flag decides between
 * the two: whichever sets it first wins, and the other does nothing. Both ways end in
 * DestroyManually, which takes the record out of the run and gives the object back.
 */
#include "tank/items/money.h"

#include "core/audio/sound.h"
#include "core/persistence/stored_keys.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "tank/entities/layers.h"
#include "tank/entities/roster.h"
#include "tank/items/item.h"
#include "tank/rules/displays.h"
#include "tank/rules/mode.h"
#include "tank/rules/purse.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

constexpr float kScale = 1.1f;
constexpr float kRadius = 0.3f;
constexpr float kTouchRadius = 0.55f;
constexpr float kDrag = 1.5f;
constexpr float kSlowedDrag = 5;
constexpr float kTossSpread = 20;

constexpr float kAgeToSettle = 2;
constexpr float kGroundWait = 4.5f;
constexpr float kGroundFade = 0.5f;
constexpr float kGroundRemoval = 2;

constexpr float kFlightSeconds = 0.9f;
constexpr float kFlightFadeDelay = 0.7f;
constexpr float kFlightFade = 0.3f;

// In the order of `kAllMoney`.
constexpr Sprite kPictures[] = {
    "items/Coin1"_sprite, "items/Coin2"_sprite, "items/Gem1"_sprite, "items/Gem2"_sprite,
    "items/Gem3"_sprite,  "items/Gem4"_sprite,  "items/Gem5"_sprite, "items/Gem6"_sprite,
    "items/Gem7"_sprite,  "items/Gem8"_sprite,
};

// Gem1 and Gem2 have tags of their own. The other gems share the coins' tag, and through it the
// coins' layer in PoolOf.
std::string_view TagOf(E_MoneyId id) {
  if (id == E_MoneyId::Gem1) return tag::kMoneyGem1;
  return id == E_MoneyId::Gem2 ? tag::kMoneyGem2 : tag::kMoney;
}

// There is one pool for each kind, because picture, tag and layer are fixed when the object is
// built. The index counts from 0 and the name from 1, so the first kind lives in "Pool_Money1".
ObjectPool& PoolOf(E_MoneyId id) {
  const int index = kAllMoney.IndexOf(id);
  return TankPool("Pool_Money" + std::to_string(index + 1), [id](SceneObject& pool) -> auto& {
    SceneObject& object = pool.AddChild("Money");
    auto& money = object.Add<Money>();
    const std::string_view tag = TagOf(id);
    BuildItemBody(money, kPictures[kAllMoney.IndexOf(id)], kRadius,
                  tag == tag::kMoney ? layer::kCoin : layer::kGem, tag);
    money.touchArea =
        object.Add<Collider>(ColliderOptions{.radius = kTouchRadius, .isTrigger = true});
    return object;
  });
}

// Gem1 and Gem2 stand in a list of their own as well as in the common one, so adding and removing
// must both go through here to keep the lists in step. It reads moneyId, which must be set before.
void ArrangeMoney(Money& money, bool isRemoved) {
  Arrange(GB.moneyCurrent_All, money, isRemoved);
  if (money.moneyId == E_MoneyId::Gem1) Arrange(GB.moneyCurrent_Gem1, money, isRemoved);
  if (money.moneyId == E_MoneyId::Gem2) Arrange(GB.moneyCurrent_Gem2, money, isRemoved);
}

SharedList<M_MoneySaved>* MoneyOfRun() { return RunList(GB.moneyAdventure, GB.moneyVTTank); }

}  // namespace

void Money::Init(std::shared_ptr<M_MoneySaved> record) {
  mMoneySaved = std::move(record);
  // A restored coin starts afresh: it can be collected again, and must age and touch the ground
  // again before it expires.
  mMoneySaved->isReachBottom = mMoneySaved->isCollected = false;
  moneyId = mMoneySaved->moneyId;
  timerForGroundCollision_ = 0;
  PlaceItem(*this, {mMoneySaved->x, mMoneySaved->y}, kScale);
  // Must follow PlaceItem, which sets the velocity to zero and would wipe out the toss.
  RestartForce();
  ArrangeMoney(*this, false);
}

void Money::ChooseDrag() {
  mRigidbody2D->SetDrag(IsPetAtWork(E_PetId::SlowDownMoney) ? kSlowedDrag : kDrag);
}

// Sideways the toss is 50 to 100, negative for the left. Upwards it is yForce give or take 20, so
// a yForce of 200 gives 180 to 220. Both are multiplied by the physics step before they are
// applied as an impulse.
void Money::RestartForce() {
  ChooseDrag();
  const float across = RulesRandom().Float(50, 100) * (mMoneySaved->isLeft ? -1 : 1);
  const float up = mMoneySaved->yForce + RulesRandom().Float(-kTossSpread, kTossSpread);
  mRigidbody2D->AddImpulse(Vec2{across, up} * kPhysicsStep);
}

void Money::OnPhysicsStep() { timerForGroundCollision_ += kPhysicsStep; }

// Contact is tested for as long as it lasts, not just at its start, so a coin that already lies on
// the ground is noticed once it is 2 seconds old. The exchange on isReachBottom starts the expiry
// once, however many steps the contact lasts.
void Money::OnCollisionStay(Collider& other) {
  if (other.Layer() != layer::kGround || timerForGroundCollision_ < kAgeToSettle) return;
  if (mMoneySaved->isCollected || std::exchange(mMoneySaved->isReachBottom, true)) return;
  StartRoutine(ExpireOnGround());
}

// Play time, so that pausing does not keep a coin lying on the floor, while one that lies behind an
// advertisement is still there after it.
Routine Money::ExpireOnGround() {
  co_await PlaySeconds(kGroundWait);
  // A tap during the wait has set the flag already, and the coin is then left to its flight.
  // Otherwise setting it here makes later taps do nothing while the coin fades.
  if (std::exchange(mMoneySaved->isCollected, true)) co_return;
  tween::Fade(*mRenderer, 0, kGroundFade);
  co_await PlaySeconds(kGroundRemoval);
  DestroyManually();
}

void Money::Collect() {
  if (std::exchange(mMoneySaved->isCollected, true)) return;
  PlaySound(acSound_CoinCollect);
  PlaySound(acSound_WhooshWhistle);
  // As a trigger without speed or gravity, the coin is moved by the tween alone and no longer
  // bumps into things on its way.
  mCollider2D->SetTrigger(true);
  mRigidbody2D->SetVelocity({});
  mRigidbody2D->SetGravityScale(0);
  StartRoutine(FlyToBar());
}

Routine Money::FlyToBar() {
  tween::Move(Object(), BarMoneyGreenPosition(), kFlightSeconds).Curve(Ease::OutQuad);
  co_await PlaySeconds(kFlightFadeDelay);
  // The fade starts at 0.7 s and ends at about 1 s, just after the 0.9 s flight, so the credit
  // comes when the coin has arrived.
  tween::Fade(*mRenderer, 0, kFlightFade).Then(*this, &Money::Credit);
}

// Outside a virtual tank, a coin that lands after the run has finished is removed without being
// paid.
void Money::Credit() {
  if (UtilsMirt::isVirtualTank() || !CurrentRun().isFinished) UtilsMirt::CollectMoney(moneyId);
  DestroyManually();
}

void Money::DestroyManually() {
  // A second call finds the object inactive and stops, so it is not returned to the pool twice.
  if (!Object().IsActiveSelf()) return;
  mMoneySaved->isCollected = true;
  // Tweens left running would go on to move or fade the object after the pool has handed it out as
  // another coin.
  tween::Cancel(Object());
  tween::Cancel(mRenderer->Object());
  RemoveFromRun(MoneyOfRun(), mMoneySaved);
  // A coin collected in a Zen tank has paid lasting diamonds, which are stored at once. The stored
  // tank loses it in the same frame, so that a kill neither loses them nor gives the coin back.
  if (UtilsMirt::isVirtualTank()) SaveField(*MoneyOfRun());
  ArrangeMoney(*this, true);
  PoolOf(moneyId).Return(Object());
}

void Money::SaveVTTank(bool isQuitGame) {
  SaveItem(*this, *mMoneySaved, isQuitGame);
  mMoneySaved->collider2D_IsTrigger = mCollider2D->IsTrigger();
}

namespace UtilsMirt {

// The record joins the run's list here and not in RestoreMoney, so restoring a saved record does
// not list it a second time.
Money& AddNewMoney(E_MoneyId moneyId, Vec2 position, bool isLeft, float yForce) {
  const auto record = std::make_shared<M_MoneySaved>(M_MoneySaved{
      .uuid = CreateUuid(),
      .x = position.x,
      .y = position.y,
      .isInited = true,
      .isLeft = isLeft,
      .yForce = yForce,
      .moneyId = moneyId,
  });
  AddToRun(MoneyOfRun(), record);
  return RestoreMoney(record);
}

Money& RestoreMoney(std::shared_ptr<M_MoneySaved> record) {
  Money& money = *PoolOf(record->moneyId).Take().Get<Money>();
  money.Init(std::move(record));
  return money;
}

}  // namespace UtilsMirt
}  // namespace mirt
