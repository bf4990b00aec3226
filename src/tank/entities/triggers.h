#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/physics/collider.h"

// The weapons and attack areas of pets and bosses.

namespace mirt {

class EntityFinal;

constexpr ColliderOptions Disc(float radius, Vec2 centre = {}) {
  return {.radius = radius, .offset = centre};
}

constexpr ColliderOptions Slab(Vec2 size, Vec2 centre = {}) {
  return {.size = size, .offset = centre};
}

constexpr ColliderOptions Span(Vec2 min, Vec2 max) { return Slab(max - min, (min + max) * 0.5f); }

// A lasting contact is looked at on every fourth step only, and not while the tank is being left.
bool DoContactsCount();

struct TriggerHooks {
  Callback<Collider&> stay;  // while contacts count
  Callback<Collider&> enter;
};

// As `AddTrigger`, but with hooks of its own: the creature's would get the contacts of all its
// triggers alike. None for an empty shape.
Collider* AddHookedTrigger(EntityFinal& creature, std::string name, ColliderOptions shape,
                           int layer, TriggerHooks hooks);

}  // namespace mirt
