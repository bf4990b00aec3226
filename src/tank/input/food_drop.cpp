/*
 * Turns presses and drags on the tank into pellets, shots and collected coins. A press is stored
 * in `GB` as a pixel position, offered to the receivers under it, and handled by ProcessTouchOnBg
 * if none of them claimed it. That function converts the point to the world, then shoots or drops
 * food depending on the gun.
 */
#include "tank/input/food_drop.h"

#include "core/resources/sorting_layers.h"
#include "core/state/cs_tank.h"
#include "core/ui/placing.h"
#include "core/ui/tip_minus_coin.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "tank/effects/vfx.h"
#include "tank/input/gun_shot.h"
#include "tank/items/food.h"
#include "tank/items/money.h"
#include "tank/level/first_level.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"
#include "tank/rules/purse.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

constexpr int kPelletPrice = 5;
constexpr Vec2 kPriceOffset{0, 10};
constexpr Vec2 kGlassSize{60, 30};  // more than any screen shows

Vec2 ToWorld(Vec2 pixel) { return Camera::Main()->ScreenToWorld(pixel); }

// In a Zen tank pellets are free and just limited in number. Elsewhere the limit is tested before
// Buy, so a press on a full tank costs nothing. The counts are kept by ArrangeFood as pellets come
// and go.
bool PayForPellet() {
  const M_GameSaved& run = CurrentRun();
  if (UtilsMirt::isVirtualTank()) {
    return run.quantityFoodByUserVTTank < CS::QUANTITY_FOOD_NORMAL_VT_TANK_MAX;
  }
  return run.quantityFoodByUser < run.foodQuantity && UtilsMirt::Buy(kPelletPrice, false);
}

void ShowPrice() {
  TipMinusCoin& tip = UtilsMirt::CreateTip(BuildTipMinusCoin, GB.canvasCurrentParent->Object());
  tip.Object().SetPosition(GB.pointerDownEventData + kPriceOffset);
}

void DropFood(Vec2 position) {
  if (!PayForPellet()) return;
  if (IsFirstLevel()) ShowPrice();
  UtilsMirt::AddNewFood(CurrentRun().foodQuality, position, {.isUserFood = true});
}

}  // namespace

void FoodDrop::OnPointerDown(const PointerEvent& event) {
  GB.pointerDownEventData = event.pressPosition;
  for (SceneObject* object : ReceiversAt(event.pressPosition)) {
    // The glass is among the receivers at this point, and delivering to itself would recurse
    // without end.
    if (object != &Object()) Deliver(*object, &PointerReceiver::OnPointerDown, event);
  }
  // The exchange also clears the flag, so that a claimed press does not swallow the next one.
  if (!std::exchange(GB.didHandlePointDown, false)) UtilsMirt::ProcessTouchOnBg();
}

void FoodDrop::OnDrag(const PointerEvent& event) {
  const Vec2 point = ToWorld(event.position);
  for (const Entity* coin : GB.moneyCurrent_All) {
    // Entries may be empty, but those that are not must have a `moneyComp`.
    if (coin && coin->moneyComp->touchArea->Contains(point)) coin->moneyComp->Collect();
  }
}

FoodDrop& BuildFoodDrop(SceneObject& parent) {
  SceneObject& glass = parent.AddChild("FoodDrop");
  // Presses go by the order of drawing, so it needs a picture, an empty one, in front of all.
  glass.Add<SpriteView>(Sprite{}, Sorting{SortingLayer::Effects});
  glass.Add<Collider>(ColliderOptions{.size = kGlassSize, .isTrigger = true});
  return glass.Add<FoodDrop>();
}

void UtilsMirt::ProcessTouchOnBg() {
  // A finished run ignores the press, bubbles included. Otherwise the bubbles show even if no
  // pellet could be paid for.
  if (CurrentRun().isFinished) return;
  const Vec2 point = ToWorld(GB.pointerDownEventData);
  if (ManagerGame::instance->isEnableGun) {
    ShootProjectile_Gun(point);
  } else {
    DropFood(point);
  }
  ShowVfxBubbleBlastTouch(point, 1);
}

}  // namespace mirt
