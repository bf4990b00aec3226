#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace mirt {

// Tells whether one particular `Tracked` still exists: a slot and the generation it had then.
class Life {
 public:
  constexpr Life() = default;

  bool IsAlive() const { return generations_[slot_] == generation_; }
  bool operator==(const Life&) const = default;

 private:
  friend class Tracked;

  static const std::uint32_t* generations_;

  // Slot 0 is never handed out and never has generation 0.
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// Base of everything that a handle can point at and that can own a callback. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { EndLife(); }

  Life GetLife() const { return life_; }

 protected:
  // Makes every handle read as none, ahead of the destructor.
  void EndLife();

 private:
  Life life_;
};

[[noreturn]] void PanicOnEmptyHandle();

// A weak pointer that reads as none once its target is destroyed. `T` may be incomplete.
template <class T>
class Handle {
 public:
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(U* target) : target_(target), life_(target ? target->GetLife() : Life()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(U& target) : target_(&target), life_(target.GetLife()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : target_(other.Get()), life_(other.GetLife()) {}

  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life_.IsAlive()) [[unlikely]] {
      PanicOnEmptyHandle();
    }
    return *target_;
  }

  Life GetLife() const { return life_; }

 private:
  T* target_ = nullptr;
  Life life_;
};

}  // namespace mirt
