#pragma once

#include "engine/ui/button.h"

namespace mirt::ui {

// A button that each press switches on or off.
class Toggle : public Button {
 public:
  // The function takes the new state.
  template <class Owner, class Function>
  Toggle& OnChange(Owner& owner, Function function) {
    onChange_ = {owner, std::move(function)};
    return *this;
  }

  bool IsOn() const { return isOn_; }
  // As if the player had done it: a change is reported.
  void SetOn(bool isOn);
  // Only shows the state.
  void Show(bool isOn) { isOn_ = isOn; }

 private:
  void Act() override;

  Callback<bool> onChange_;
  bool isOn_ = false;
};

}  // namespace mirt::ui
