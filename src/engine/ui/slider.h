#pragma once

#include <utility>

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mirt::ui {

struct SliderRange {
  float min = 0;
  float max = 1;
  float step = 0;  // Values are whole multiples of it, unless it is 0.
};

// Picks a number by a press or a drag along its object's rectangle. It has no look of its own.
class Slider : public Component, public PointerReceiver {
 public:
  // The value reaches its ends `endMargin` short of the rectangle's, which leaves room for a knob.
  explicit Slider(SliderRange range = {}, float endMargin = 0)
      : range_(range), endMargin_(endMargin), value_(range.min) {}

  // The function takes the new value.
  template <class Owner, class Function>
  Slider& OnChange(Owner& owner, Function function) {
    onChange_ = {owner, std::move(function)};
    return *this;
  }

  float Value() const { return value_; }
  // As if the player had done it: a change is reported.
  void SetValue(float value);
  // Only shows the value.
  void Show(float value);
  // Where the value lies in the range, from 0 to 1.
  float Fraction() const;

  const SliderRange& Range() const { return range_; }
  bool IsDown() const { return isDown_; }

  Signal<> wentUp;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void OnDisable() override { Release(); }
  void Release();

  SliderRange range_;
  float endMargin_;
  float value_;
  Callback<float> onChange_;
  bool isDown_ = false;
};

}  // namespace mirt::ui
