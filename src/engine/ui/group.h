#pragma once

#include "engine/render/surround.h"

namespace mirt::ui {

// Fades its object and all below it as one, and can take them out of the pointer's reach.
class Group : public Modifier {
 public:
  void Modify(Surround& surround) const override;

  float alpha = 1;
  // Without it the receivers below still stop a press, but do not get it.
  bool isInteractable = true;
  // Without it presses pass through to what lies behind.
  bool takesPointer = true;
};

// Cuts off what is drawn or pressed outside its object's rectangle, which must not be rotated.
class Clip : public Modifier {
 public:
  void Modify(Surround& surround) const override;
};

}  // namespace mirt::ui
