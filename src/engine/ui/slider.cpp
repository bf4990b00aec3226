/*
 * Turns the pointer's place between the end margins into a value, which Show snaps and clamps;
 * SetValue reports it only if the result differs.
 */
#include "engine/ui/slider.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/local_point.h"

namespace mirt::ui {

void Slider::SetValue(float value) {
  const float before = value_;
  Show(value);
  if (value_ != before) onChange_(value_);
}

void Slider::Show(float value) {
  // Multiples count from zero, not from the minimum: with step 5, 12 becomes 10.
  if (range_.step > 0) value = std::nearbyint(value / range_.step) * range_.step;
  value_ = Clamp(value, range_.min, range_.max);
}

float Slider::Fraction() const {
  return range_.max > range_.min ? (value_ - range_.min) / (range_.max - range_.min) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
  isDown_ = true;
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Box box = Object().GetRect().LocalBox();
  const float travel = box.Size().x - 2 * endMargin_;
  if (travel <= 0) return;
  const float along = LocalPoint(Object(), event.position).x - box.min.x - endMargin_;
  SetValue(Lerp(range_.min, range_.max, along / travel));
}

void Slider::Release() {
  // Clearing the flag first makes a press end once, by lifting or by disabling.
  if (std::exchange(isDown_, false)) wentUp.Emit();
}

}  // namespace mirt::ui
