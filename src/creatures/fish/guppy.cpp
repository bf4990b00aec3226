/*
 * Adds to PelletEater what is special to guppies: which pellets they take, which toolbar slots
 * their growth opens, their shield and evil auras, and a reward on death. The base class drives
 * eating and growing and calls Likes, Digest and the two unlock methods when they are due. Both
 * auras go through ShowAura, which keeps one object for each.
 */
#include "creatures/fish/guppy.h"

#include "core/fx/vfx.h"
#include "core/resources/effects.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/vfx.h"
#include "tank/entities/creature_body.h"
#include "tank/entities/fish_traits.h"
#include "tank/entities/layers.h"
#include "tank/items/food.h"
#include "tank/items/money.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"
#include "tank/rules/scoring.h"

namespace mirt {
namespace {

constexpr Vec2 kBodyCentre{-0.13f, 0.59f};
constexpr float kShieldScale = 0.9f;

// From here on the first slot sells the Mom, who opens it herself.
constexpr E_LevelId kFirstLevelOfMom = E_LevelId::_4_1;

}  // namespace

int Guppy::TriggerLayer() const { return layer::kGuppy; }

void Guppy::InitFishXtra() {
  PelletEater::InitFishXtra();
  dropMoneyTypeMax = E_MoneyId::Gem4;
}

// The Zen food bar's pellets are meant for other kinds.
bool Guppy::Likes(const Food& pellet) const { return !pellet.mFoodSaved->isFromVTTankToolbar; }

void Guppy::Digest(E_FoodQuality quality) {
  // A fish bought for the Zen tank bypasses the meal count and the growth that PelletEater ties to
  // it.
  if (UtilsMirt::isVirtualTank() && mFishSaved->isBoughtForVTTank) {
    EatVTTank();
  } else {
    PelletEater::Digest(quality);
  }
  ShowBubbleBurst();
}

void Guppy::UnlockSlotsForMedium() {
  if (GB.levelId >= kFirstLevelOfMom) return;
  ManagerGame& game = *ManagerGame::instance;
  game.UnlockSlot(E_ButtonToolBarId::Slot1);
  if (GB.levelId == E_LevelId::_1_1) game.ShowGuideSlot1();
}

// Level 1_1 opens only Slot7 and shows the chest guide just when that call succeeds. Level 1_2 and
// the first level of the Mom leave out Slot2 but still go on to the food slots.
void Guppy::UnlockSlotsForLarge() {
  ManagerGame& game = *ManagerGame::instance;
  if (GB.levelId == E_LevelId::_1_1) {
    if (game.UnlockSlot(E_ButtonToolBarId::Slot7)) game.ShowGuideChest();
    return;
  }
  const bool isFoodLesson = GB.levelId == E_LevelId::_1_2;
  if (!isFoodLesson && GB.levelId != kFirstLevelOfMom) game.UnlockSlot(E_ButtonToolBarId::Slot2);
  game.UnlockSlotsFood(isFoodLesson);
}

void Guppy::StartShield(float seconds) {
  mEntitySaved->timerShielding = seconds;
  // Hunger gathered before the shield is wiped as well.
  mEntitySaved->timerHungryElapsed = 0;
  mEntitySaved->isShielding = true;
  ShowVfxShielding();
}

void Guppy::ShowVfxShielding() {
  ShowAura(goVfxShield, ManagerResource::vfxShieldWater, kShieldScale);
}

void Guppy::ShowVfxEvil() {
  ShowAura(goVfxEvil, ManagerResource::vfxShieldEvil, BySize(fishChildId, 0.85f, 0.89f, 0.93f));
}

void Guppy::ShowAura(Handle<SceneObject>& aura, EffectName effect, float scale) {
  // Made on first use and kept in the caller's handle. The scale is set every time, because the
  // fish may have grown since.
  if (!aura) aura = AttachVfx(effect, Object());
  aura->SetScale(scale);
  UtilsMirt::StartVfx(aura);
}

void Guppy::DieWithReward() {
  UtilsMirt::AddPlayerScore_FishGuppyLifeExchange(Position());
  DieForced();
  UtilsMirt::AddNewMoney(dropMoneyTypeMax, DropPoint(), RulesRandom().Chance(0.5f),
                         yForceMoneyDrop);
}

Fish& BuildGuppy(SceneObject& object, RigName rig) {
  auto& guppy = object.Add<Guppy>();
  BuildFishBody(guppy, {.rig = rig, .solid = {.radius = 0.7f, .offset = {0, kBodyCentre.y}}},
                {.radius = 0.9f, .offset = kBodyCentre, .tag = tag::kFishGuppy});
  return guppy;
}

}  // namespace mirt
