/*
 * Flips a stored state at each press and reports only changes.
 */
#include "engine/ui/toggle.h"

namespace mirt::ui {

void Toggle::SetOn(bool isOn) {
  if (std::exchange(isOn_, isOn) != isOn) onChange_(isOn);
}

void Toggle::Act() {
  SetOn(!isOn_);
  Button::Act();
}

}  // namespace mirt::ui
