#pragma once

#include <memory>

#include "core/state/run_records.h"
#include "engine/input/pointer.h"
#include "tank/entities/entity.h"

namespace mirt {

// A coin or a gem. It falls until it is collected or has lain on the floor for too long. Its
// object is pooled, so a handle may come to mean another coin: the record tells them apart.
class Money : public Entity, public PointerReceiver {
 public:
  Money() { moneyComp = this; }

  void Init(std::shared_ptr<M_MoneySaved> record);
  // Slow while the slowing pet is at work.
  void ChooseDrag();
  // `ChooseDrag`, and a toss upwards and to its side.
  void RestartForce();
  // Flies to the coin bar, where it is credited.
  void Collect();
  void DestroyManually();
  void SaveVTTank(bool isQuitGame);

  void OnPointerDown(const PointerEvent&) override { Collect(); }

  std::shared_ptr<M_MoneySaved> mMoneySaved;
  E_MoneyId moneyId = E_MoneyId::Coin1;
  Handle<Collider> touchArea;  // larger than the coin, for a finger

 private:
  void OnPhysicsStep() override;
  void OnCollisionStay(Collider& other) override;
  Routine ExpireOnGround();
  Routine FlyToBar();
  void Credit();

  float timerForGroundCollision_ = 0;
};

namespace UtilsMirt {

// Of the kinds `Coin1` to `Gem7`.
Money& AddNewMoney(E_MoneyId moneyId, Vec2 position, bool isLeft, float yForce);
Money& RestoreMoney(std::shared_ptr<M_MoneySaved> record);

}  // namespace UtilsMirt
}  // namespace mirt
