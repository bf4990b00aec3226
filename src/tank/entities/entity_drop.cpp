/*
 * Turns a creature's pending money or food type into a coin, a baby fish or a pellet at its side.
 * `NowDrop` picks one of the three, and the method for it works out the point and spawns the item
 * there. Sideways offsets are written for one facing and go through `Mirror`, so they follow the
 * skeleton's x scale.
 */
#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "core/ui/toast.h"
#include "tank/effects/vfx.h"
#include "tank/entities/fish.h"
#include "tank/entities/spawning.h"
#include "tank/items/food.h"
#include "tank/items/money.h"
#include "tank/level/first_level.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

// For a creature that faces left, as its art does.
constexpr Vec2 kBirthOffset{0.58482f, -0.65f};
constexpr Vec2 kPetCoinOffset{-1.22f, 0.7378f};
constexpr Vec2 kPointingLeft{-1, 1};
constexpr Vec2 kPelletOffset{0, -1.02f};

constexpr int kCoinHintsMax = 4;
constexpr float kCoinHintSeconds = 5;

void HintAtCoin() {
  if (!IsFirstLevel() || CurrentRun().isFinished) return;
  int& shown = ManagerGame::instance->countGuideCollectCoin;
  if (shown >= kCoinHintsMax) return;
  // Counts a hint only when the toast reports success, so a refused one uses up none of the four.
  if (UtilsMirt::ShowToastGameplay(ScriptLocalization::aTap_the_coin(), kCoinHintSeconds, true)) {
    ++shown;
  }
}

}  // namespace

void EntityFinal::NowDrop() {
  // Money wins: with both types set, this call drops no pellet.
  if (dropMoneyType != E_MoneyId::None) {
    dropMoneyType == E_MoneyId::GuppySmall ? DropBaby() : DropCoin();
    StopEffectDrop();
  } else if (dropFoodType != E_FoodQuality::None) {
    DropPellet();
  }
}

void EntityFinal::DropMoneyReally(bool isLeft) {
  UtilsMirt::AddNewMoney(dropMoneyType, DropPoint(), isLeft, yForceMoneyDrop);
}

// At an x scale of -1, an offset of (0.58, -0.65) becomes (-0.58, -0.65).
Vec2 EntityFinal::Mirror() const { return {SkeletonScaleX() > 0 ? 1 : -1, 1}; }

void EntityFinal::DropBaby() {
  const Vec2 point = Position() + kBirthOffset * Mirror();
  PlaySound(acSound_BubblePop2);
  ShowVfx(ManagerResource::vfxWaterSplashHorizontalBear, point, Mirror());
  UtilsMirt::AddNewFish(E_FishId::Goldie,
                        {.position = point, .isFoodForVTTank = UtilsMirt::isVirtualTank()});
}

void EntityFinal::DropCoin() {
  Vec2 point = DropPoint();
  if (petId == E_PetId::DropMoney) {
    point += kPetCoinOffset * Mirror();
    PlaySound(acSound_BubblePop);
    // Points to the side where the coin comes out: at a positive x scale the offset is -1.22 and
    // this direction -1.
    ShowVfx(ManagerResource::vfxConfettiHorizontalRainbow, point, Mirror() * kPointingLeft);
  }
  HintAtCoin();
  const bool isLeft = mRigidbody2D->Velocity().x < 0;
  UtilsMirt::AddNewMoney(dropMoneyType, point, isLeft, yForceMoneyDrop);
  // A King throws a second coin the other way: at a velocity x of -0.5 the first is flagged left
  // and this one right.
  if (fishComp && fishComp->fishChildId == E_FishChildId::King) DropMoneyReally(!isLeft);
}

void EntityFinal::DropPellet() {
  const Vec2 point = DropPoint() + kPelletOffset;
  PlaySound(acSound_BubblePop2);
  ShowVfx(ManagerResource::vfxWaterSplashDown, point);
  UtilsMirt::AddNewFood(dropFoodType, point);
}

}  // namespace mirt
