/*
 * Runs the life of a pellet, from a pool and back to it. AddNewFood makes a record and enters it
 * in the run, then RestoreFood takes a pooled object and Init fits it to the record. The pellet
 * sinks at a limited speed and melts on the ground, and DestroyManually undoes the bookkeeping
 * before the object goes back.
 */
#include "tank/items/food.h"

#include "core/fx/attention.h"
#include "core/resources/sprites.h"
#include "core/state/cs_screen.h"
#include "core/state/cs_tank.h"
#include "engine/animation/tween.h"
#include "tank/entities/layers.h"
#include "tank/entities/roster.h"
#include "tank/items/item.h"
#include "tank/rules/mode.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

constexpr float kDrag = 0.5f;
constexpr float kKeptDrag = 5;
constexpr float kSinkingSpeed = 1;
constexpr float kMeltSeconds = 0.4f;
constexpr float kRadius = 0.24f;
constexpr float kRockDegrees = 12;
constexpr float kRockSeconds = 0.6f;

// There is one pool for each quality, and the index also picks the sprite: the first quality uses
// "Pool_Food1" and sprite 0. The rocking is started when an object is built, not each time it is
// taken.
ObjectPool& PoolOf(E_FoodQuality quality) {
  const int index = kAllFood.IndexOf(quality);
  return TankPool("Pool_Food" + std::to_string(index + 1), [index](SceneObject& pool) -> auto& {
    auto& food = pool.AddChild("Food").Add<Food>();
    SceneObject& picture =
        BuildItemBody(food, ManagerResource::spritesFood[index], kRadius, layer::kItem, tag::kFood);
    UtilsMirt::AnimateUI_NotifyRotateZ(picture, kRockDegrees, kRockSeconds);
    return food.Object();
  });
}

EntityList* ContainerOf(const M_FoodSaved& record) {
  switch (record.idContainer) {
    case kContainerCommon:
      return &GB.foodsCurrent;
    case kContainerClam:
      return &GB.foodsCurrent_Food2;
    case kContainerStarfish:
      return &GB.foodsCurrent_Food3;
    case kContainerJelly:
      return &GB.foodsCurrent_Food4;
    default:
      return nullptr;
  }
}

// Entering and removing must be paired, and in the same mode, or the count drifts. PayForPellet
// compares this count with its limit, so a pellet that goes makes room for another. Food that is
// not the user's is listed but not counted.
void ArrangeFood(Food& food, bool isRemoved) {
  if (EntityList* list = ContainerOf(*food.mFoodSaved)) Arrange(*list, food, isRemoved);
  if (!food.mFoodSaved->isUserFood) return;
  M_GameSaved& run = CurrentRun();
  int& count = UtilsMirt::isVirtualTank() ? run.quantityFoodByUserVTTank : run.quantityFoodByUser;
  count += isRemoved ? -1 : 1;
}

SharedList<M_FoodSaved>* FoodOfRun() { return RunList(GB.foodAdventure, GB.foodVTTank); }

}  // namespace

void Food::Init(std::shared_ptr<M_FoodSaved> record) {
  mFoodSaved = std::move(record);
  // A record may have been saved while its pellet was melting; cleared flags let it sink and land
  // afresh.
  mFoodSaved->isReachBottom = mFoodSaved->isCollected = false;
  foodQuality = mFoodSaved->foodQuality;
  PlaceItem(*this, {mFoodSaved->x, mFoodSaved->y}, 1);
  ChooseDrag();
  ArrangeFood(*this, false);
}

void Food::ChooseDrag() {
  mRigidbody2D->SetDrag(IsPetAtWork(E_PetId::KeepFood) ? kKeptDrag : kDrag);
}

void Food::OnPhysicsStep() {
  if (!GB.isCallingUpdateFaster) return;
  // Shortens the velocity but keeps its direction: (0, -3) becomes (0, -1), and anything slower is
  // unchanged.
  mRigidbody2D->SetVelocity(ClampLength(mRigidbody2D->Velocity(), kSinkingSpeed));
}

void Food::OnCollisionEnter(Collider& other) {
  if (other.Layer() != layer::kGround || !IsEdible()) return;
  mFoodSaved->isReachBottom = true;
  // The pellet stays in the lists while it fades, and leaves them when the 0.4 seconds are over.
  melting_ = tween::Fade(*mRenderer, 0, kMeltSeconds).Then(*this, &Food::DestroyManually);
}

void Food::DestroyManually() {
  // An inactive pellet is back in its pool already, and a second pass would lower the user's count
  // twice.
  if (!Object().IsActiveSelf()) return;
  Collect();
  // A pellet can be destroyed in the middle of its fade. Left running, the fade would end by
  // destroying the object after the pool had handed it out again.
  melting_.Cancel();
  RemoveFromRun(FoodOfRun(), mFoodSaved);
  ArrangeFood(*this, true);
  // Returned last, as the steps above still need this pellet's record and list entries.
  PoolOf(foodQuality).Return(Object());
}

void Food::SaveVTTank(bool isQuitGame) { SaveItem(*this, *mFoodSaved, isQuitGame); }

namespace UtilsMirt {

Food& AddNewFood(E_FoodQuality quality, Vec2 position, const FoodOrigin& origin) {
  const auto record = std::make_shared<M_FoodSaved>(M_FoodSaved{
      .uuid = CreateUuid(),
      .x = position.x,
      .y = position.y,
      .isInited = true,
      .isUserFood = origin.isUserFood,
      .isFromVTTankToolbar = origin.isFromVTTankToolbar,
      .idContainer = origin.idContainer,
      .foodQuality = quality,
  });
  AddToRun(FoodOfRun(), record);
  return RestoreFood(record);
}

Food& RestoreFood(std::shared_ptr<M_FoodSaved> record) {
  // The quality has to be read before the record is moved into Init.
  Food& food = *PoolOf(record->foodQuality).Take().Get<Food>();
  food.Init(std::move(record));
  return food;
}

}  // namespace UtilsMirt
}  // namespace mirt
