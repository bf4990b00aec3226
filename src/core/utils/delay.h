#pragma once

#include <concepts>
#include <functional>

#include "engine/scene/component.h"

namespace mirt {
namespace UtilsMirt {

// Runs the action after that much play time (which goes on in a pause but not behind an
// advertisement), unless its owner has been destroyed, deactivated or told to stop its routines by
// then. With no time to wait it runs inside this call.
//
//   DoDelay(*this, 0.5f, [this] { Close(); });
//   DoDelay(*this, 0.5f, &Popup::Close);
RoutineHandle DoDelay(Component& owner, float seconds, std::function<void()> action);

template <class Base, std::derived_from<Base> Owner>
RoutineHandle DoDelay(Owner& owner, float seconds, void (Base::*method)()) {
  return DoDelay(owner, seconds, [&owner, method] { (owner.*method)(); });
}

// Stops the host's delays and routines, and every tween that runs on game time.
void ClearAllDelayCalls(Component* host);

}  // namespace UtilsMirt

using UtilsMirt::DoDelay;

}  // namespace mirt
