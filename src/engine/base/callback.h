#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/handle.h"

namespace mirt {

// A function that is tied to an owner and does nothing once the owner is gone, so that it may
// capture the owner's `this`:
//
//   Action done{*this, [this] { Close(); }};
//   Action done{*this, &Popup::Close};
//
// One that also holds a reference to another object names it beside the owner, and does nothing
// once either is gone:
//
//   Action buy{*this, cell, [this, &cell] { Buy(cell); }};
//
// Only a function that captures nothing can do without an owner.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::convertible_to<void (*)(Args...)> Function>
  Callback(Function function) : function_(static_cast<void (*)(Args...)>(function)) {}

  template <class Owner, class Function>
  Callback(Owner& owner, Function function) : Callback(owner, owner, std::move(function)) {}

  template <class Owner, class Function>
  Callback(Owner& owner, const Tracked& watched, Function function)
      : owner_(owner.GetLife()), watched_(watched.GetLife()), isOwned_(true) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function_ = [&owner, function](Args... args) {
        (owner.*function)(std::forward<Args>(args)...);
      };
    } else {
      function_ = std::move(function);
    }
  }

  // Whether a call would run anything.
  explicit operator bool() const {
    return function_ && (!isOwned_ || (owner_.IsAlive() && watched_.IsAlive()));
  }
  bool IsOwnedBy(const Tracked& owner) const { return isOwned_ && owner_ == owner.GetLife(); }

  // Runs a copy, so the function may replace or destroy the callback that holds it.
  void operator()(Args... args) const {
    if (*this) std::function{function_}(std::forward<Args>(args)...);
  }

 private:
  std::function<void(Args...)> function_;
  Life owner_;
  Life watched_;
  bool isOwned_ = false;
};

using Action = Callback<>;

}  // namespace mirt
