#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

namespace mirt {

// An event with any number of listeners, each of which leaves when its owner is destroyed.
// Listeners may come and go during `Emit`: one that left is not called, a new one is next time.
template <class... Args>
class Signal {
 public:
  template <class Owner, class Function>
  void Connect(Owner& owner, Function function) {
    Connect(Callback<Args...>(owner, std::move(function)));
  }

  void Connect(Callback<Args...> listener) {
    if (emitting_ == 0) std::erase_if(listeners_, [](const auto& old) { return !old; });
    listeners_.push_back(std::move(listener));
  }

  void Disconnect(const Tracked& owner) {
    for (auto& listener : listeners_) {
      if (listener.IsOwnedBy(owner)) listener = nullptr;
    }
  }

  void DisconnectAll() {
    for (auto& listener : listeners_) listener = nullptr;
  }

  void Emit(Args... args) {
    ++emitting_;
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) listeners_[i](args...);
    --emitting_;
  }

 private:
  std::vector<Callback<Args...>> listeners_;
  int emitting_ = 0;
};

}  // namespace mirt
