#pragma once

#include "core/state/object_ids.h"
#include "engine/base/math.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace mirt {

class Boss;
class EntityFinal;
class Fish;
class Food;
class Money;
class Pet;

// Anything that lives in the tank: a creature, a pellet or a coin.
class Entity : public Component {
 public:
  // Where its body truly is. The object itself trails a little behind, for smooth drawing.
  Vec2 Position() const;

  E_EntityType entityType = E_EntityType::Fish;  // of a creature
  E_FishId fishId = E_FishId::None;
  E_FishId fishType = E_FishId::None;  // the base kind, of which `fishId` may be a variant
  E_PetId petId = E_PetId::None;
  E_BossId bossId = E_BossId::One;

  // This very object, as what it is. Its class's constructor sets the one that applies.
  EntityFinal* creatureComp = nullptr;
  Fish* fishComp = nullptr;
  Pet* petComp = nullptr;
  Boss* bossComp = nullptr;
  Money* moneyComp = nullptr;
  Food* foodComp = nullptr;

  Handle<Body> mRigidbody2D;
  Handle<Collider> mCollider2D;  // the shape by which others touch it
  Handle<Drawable> mRenderer;    // carries its colour and its `look`

  Vec2 positionStart;
};

// The one behind a touched collider, or none.
Fish* FishOf(const Collider& collider);
Food* FoodOf(const Collider& collider);
Money* MoneyOf(const Collider& collider);

}  // namespace mirt
