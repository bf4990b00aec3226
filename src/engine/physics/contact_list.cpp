/*
 * Turns the overlaps after a physics step into enter, stay and exit hooks. Place takes a snapshot
 * of the colliders and fills the grid, Find lists the touching pairs, and Deliver merges them with
 * the pairs of the step before. The merge needs both lists in key order, so the colliders must
 * come in with rising serials. Hooks run in Deliver alone, when the snapshot and the list of pairs
 * are complete.
 */
#include "engine/physics/contact_list.h"

#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

using Hook = void (Component::*)(Collider&);

// Indexed by the value of ContactHook, so the order here must match that enumeration.
constexpr Hook kHooks[] = {&Component::OnTriggerEnter,  &Component::OnTriggerStay,
                           &Component::OnTriggerExit,   &Component::OnCollisionEnter,
                           &Component::OnCollisionStay, &Component::OnCollisionExit};

// By index, since a hook may add components. `deaf` is the collider or the body, which need not
// be asked.
void CallBeside(const Component& deaf, ContactHook hook, Collider& other) {
  const SceneObject& object = deaf.Object();
  if (!object.Hears(hook)) return;
  const Hook call = kHooks[static_cast<int>(hook)];
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (&component != &deaf && component.Hears(hook) && component.IsRunning()) {
      (component.*call)(other);
    }
  }
}

}  // namespace

void ContactList::Update(std::span<Collider* const> colliders) {
  Place(colliders);
  Find();
  Deliver();
}

void ContactList::Place(std::span<Collider* const> colliders) {
  placed_.clear();
  grid_.Clear();
  for (Collider* collider : colliders) {
    const LayerMask layersMet = LayersMeeting(collider->Layer());
    if (layersMet.bits == 0) continue;
    const Body* body = collider->GetBody();
    if (body && !body->IsRunning()) continue;
    const Figure figure = collider->WorldFigure();
    const Box tight = figure.Bounds();
    // Grown by the gap on all sides, so that solids resting slightly apart still come up as
    // neighbours. AreTouching then decides by the exact shapes.
    grid_.Insert({tight.min - kSolidGap, tight.max + kSolidGap}, collider->Layer(), layersMet);
    // Added in step with the grid, because Find uses the grid's indices for this list. A collider
    // must be skipped in both or in neither.
    placed_.push_back(
        {collider, body, figure, collider->IsTrigger(), body && body->Kind() == BodyKind::Dynamic});
  }
  grid_.Finish();
}

// Pairing a collider with later ones meets a pair once, with the lower serial first. This keeps
// found_ sorted as long as the neighbours come in rising order.
void ContactList::Find() {
  found_.clear();
  for (int i = 0; i < std::ssize(placed_); ++i) {
    const Placed& a = placed_[i];
    for (const int j : grid_.NeighboursAfter(i)) {
      const Placed& b = placed_[j];
      if (!AreTouching(a, b)) continue;
      const Key key{a.collider->serial_, b.collider->serial_, a.isTrigger || b.isTrigger};
      found_.push_back({key, a.collider, b.collider});
    }
  }
}

bool ContactList::AreTouching(const Placed& a, const Placed& b) {
  const bool isTrigger = a.isTrigger || b.isTrigger;
  // Solids report a contact if at least one is dynamic; a trigger reports static and kinematic
  // colliders too.
  if (!isTrigger && !a.isDynamic && !b.isDynamic) return false;
  // The null test keeps two static colliders from counting as parts of one body.
  if (a.body && a.body == b.body) return false;
  return a.figure.Overlaps(b.figure, isTrigger ? 0 : kSolidGap) &&
         (a.collider->ignored_.empty() || !a.collider->Ignores(*b.collider));
}

// Walks both sorted lists side by side. With (1,2) and (1,4) before and (1,4) and (2,3) now, (1,2)
// exits, (1,4) stays and (2,3) enters.
void ContactList::Deliver() {
  previous_.swap(entered_);
  entered_.clear();
  auto old = previous_.begin();
  for (const Contact& contact : found_) {
    while (old != previous_.end() && old->key < contact.key) TellExit(*old++);
    // The old entry is not stepped over here, so a pair that held before is passed by a later key
    // or the end of the list and gets its exit.
    if (!StillHolds(contact)) continue;
    const bool isTrigger = contact.key.isTrigger;
    if (old != previous_.end() && old->key == contact.key) {
      ++old;
      Tell(contact, isTrigger ? ContactHook::TriggerStay : ContactHook::CollisionStay);
    } else {
      Tell(contact, isTrigger ? ContactHook::TriggerEnter : ContactHook::CollisionEnter);
    }
    // Kept even if its own hooks have just switched a collider off; the pair then gets its exit in
    // the next update.
    entered_.push_back(contact);
  }
  while (old != previous_.end()) TellExit(*old++);
}

// An earlier hook may have used either up: a pellet is eaten once, and a bullet hits once.
bool ContactList::StillHolds(const Contact& contact) {
  const auto isStill = [](const Collider& collider, std::uint32_t serial) {
    // The serial tells apart a collider that was switched off and on again, whose contacts have to
    // begin anew.
    return collider.IsRunning() && collider.serial_ == serial && !collider.Object().IsDoomed();
  };
  return isStill(*contact.first, contact.key.firstSerial) &&
         isStill(*contact.second, contact.key.secondSerial);
}

void ContactList::Tell(const Contact& contact, ContactHook hook) {
  Tell(*contact.first, hook, *contact.second);
  Tell(*contact.second, hook, *contact.first);
}

void ContactList::Tell(Collider& collider, ContactHook hook, Collider& other) {
  CallBeside(collider, hook, other);
  // Takes the body from the last search without a new one, so an exit can still reach it after the
  // collider was moved elsewhere.
  const Body* body = collider.body_;
  // A body on the collider's own object is passed over, or the components there would hear the
  // hook twice.
  if (body && &body->Object() != &collider.Object()) CallBeside(*body, hook, other);
}

void ContactList::TellExit(const Contact& contact) {
  // The hooks take the other collider by reference, so a pair that has lost one cannot be
  // reported.
  if (!contact.first || !contact.second) return;
  Tell(contact, contact.key.isTrigger ? ContactHook::TriggerExit : ContactHook::CollisionExit);
}

}  // namespace mirt
