#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/overlap_grid.h"

namespace mirt {

// Solids come to rest a little apart, and still touch.
inline constexpr float kSolidGap = 0.025f;

// Finds the colliders that touch, compares that with the step before and calls the hooks: pair by
// pair, in the order in which the colliders were enabled.
class ContactList {
 public:
  void Update(std::span<Collider* const> colliders);

 private:
  // A live collider as the step left it.
  struct Placed {
    Collider* collider;
    const Body* body;
    Figure figure;
    bool isTrigger;
    bool isDynamic;
  };

  struct Key {
    std::uint32_t firstSerial;
    std::uint32_t secondSerial;
    bool isTrigger;

    auto operator<=>(const Key&) const = default;
  };

  struct Contact {
    Key key;
    Handle<Collider> first;
    Handle<Collider> second;
  };

  void Place(std::span<Collider* const> colliders);
  void Find();
  void Deliver();
  static bool AreTouching(const Placed& a, const Placed& b);
  static bool StillHolds(const Contact& contact);
  static void Tell(const Contact& contact, ContactHook hook);
  static void Tell(Collider& collider, ContactHook hook, Collider& other);
  static void TellExit(const Contact& contact);

  std::vector<Placed> placed_;
  OverlapGrid grid_;
  // All in the order of their keys.
  std::vector<Contact> found_;
  std::vector<Contact> entered_;
  std::vector<Contact> previous_;
};

}  // namespace mirt
