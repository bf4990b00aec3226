/*
 * Makes this boss hunt pellets while there are some and fish otherwise, and turns each pellet he
 * bites into damage to himself. UpdateFindFood picks the list to hunt in, IsPrey lets either kind
 * of food start a bite, and WeaponHit settles what the bite does.
 */
#include "creatures/bosses/boss_five.h"

#include "core/audio/sound.h"
#include "core/state/gb.h"
#include "creatures/projectiles/bullet.h"
#include "tank/items/food.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

constexpr int kPlainestPelletDamage = 6;

// A point more for each step of the level's food quality, on top of a bullet of the third gun.
int PelletDamage() {
  // At index 2 of kAllFood this is 6 + 2 = 8, plus the bullet's damage.
  return kPlainestPelletDamage + kAllFood.IndexOf(CurrentRun().foodQuality) +
         BulletDamage(E_GunId::Gun3);
}

}  // namespace

void BossFive::UpdateFindFood(bool willCalculateSpeed) {
  const bool hasPellets = !GB.foodsCurrent.empty();
  const E_FoodGroup wanted = hasPellets ? E_FoodGroup::Normal : E_FoodGroup::Fish;
  // The target is let go only when the diet changes; doing so on each search would keep him from
  // reaching anything.
  if (std::exchange(foodGroup, wanted) != wanted) {
    foodsCurrent = hasPellets ? &GB.foodsCurrent : &GB.fishCurrent_All;
    ReleaseFoodReferences();
  }
  Boss::UpdateFindFood(willCalculateSpeed);
}

bool BossFive::IsPrey(const Collider& other) const { return FoodOf(other) || Boss::IsPrey(other); }

void BossFive::BeginAttack(bool) {
  SlowDownToBite();
  PlaySound(acSound_BiteMonster1);
}

void BossFive::WeaponHit(Collider& other) {
  Food* pellet = FoodOf(other);
  if (!pellet) return Boss::WeaponHit(other);
  if (!pellet->IsEdible()) return;
  pellet->Collect();
  pellet->DestroyManually();
  UtilsMirt::MinusHealth_BossDamage_ByAmount(PelletDamage(), Position(), this);
}

}  // namespace mirt
