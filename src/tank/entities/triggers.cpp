/*
 * Gives a creature extra trigger areas whose contacts go to hooks of their own. AddHookedTrigger
 * puts a relay on the new trigger's object, and the relay passes contacts on while the tank is not
 * being quit.
 */
#include "tank/entities/triggers.h"

#include "core/state/gb.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/creature_body.h"

namespace mirt {
namespace {

class TriggerRelay : public Component {
 public:
  explicit TriggerRelay(TriggerHooks hooks) : hooks_(std::move(hooks)) {}

 private:
  void OnTriggerEnter(Collider& other) override {
    // Not held to the slower beat of lasting contacts: an entry comes once, and skipping it would
    // lose it.
    if (!GB.isQuittingFromPaused) hooks_.enter(other);
  }
  void OnTriggerStay(Collider& other) override {
    if (DoContactsCount()) hooks_.stay(other);
  }

  TriggerHooks hooks_;
};

}  // namespace

bool DoContactsCount() { return GB.isCallingUpdateFaster && !GB.isQuittingFromPaused; }

Collider* AddHookedTrigger(EntityFinal& creature, std::string name, ColliderOptions shape,
                           int layer, TriggerHooks hooks) {
  if (shape.radius == 0 && shape.size == Vec2{}) return nullptr;
  shape.layer = layer;
  Collider& trigger = AddTrigger(creature, std::move(name), shape);
  trigger.Object().Add<TriggerRelay>(std::move(hooks));
  return &trigger;
}

}  // namespace mirt
