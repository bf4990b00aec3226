#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

class Text;

// Counts game time down to zero, and shows it on the tank's every tenth frame.
class TimerCountDown : public Component {
 public:
  void StartCountDown(float seconds, Action atZero);
  void OnFrame() override;

  Handle<Text> textTimer;
  bool isPaused = true;
  float timeValue = 0;

 private:
  Action action_;
};

}  // namespace mirt
