#pragma once

#include <memory>

#include "core/state/run_records.h"
#include "engine/animation/tween.h"
#include "tank/entities/entity.h"

namespace mirt {

// Which live list a pellet joins, and so who looks for it. The numbers are stored in saves.
inline constexpr int kContainerCommon = 1;
inline constexpr int kContainerClam = 5;
inline constexpr int kContainerStarfish = 6;
inline constexpr int kContainerJelly = 7;

// A pellet. It sinks until it is eaten or melts on the floor. Its object is pooled, so a handle
// may come to mean another pellet: the record tells them apart.
class Food : public Entity {
 public:
  Food() { foodComp = this; }

  void Init(std::shared_ptr<M_FoodSaved> record);
  bool IsEdible() const { return !mFoodSaved->isCollected && !mFoodSaved->isReachBottom; }
  void Collect() { mFoodSaved->isCollected = true; }
  // Slow while the food-keeping pet is at work.
  void ChooseDrag();
  void DestroyManually();
  void SaveVTTank(bool isQuitGame);

  std::shared_ptr<M_FoodSaved> mFoodSaved;
  E_FoodQuality foodQuality = E_FoodQuality::One;

 private:
  void OnPhysicsStep() override;
  void OnCollisionEnter(Collider& other) override;

  Tween melting_;
};

struct FoodOrigin {
  int idContainer = kContainerCommon;
  bool isUserFood = false;
  bool isFromVTTankToolbar = false;
};

namespace UtilsMirt {

Food& AddNewFood(E_FoodQuality quality, Vec2 position, const FoodOrigin& origin = {});
Food& RestoreFood(std::shared_ptr<M_FoodSaved> record);

}  // namespace UtilsMirt
}  // namespace mirt
