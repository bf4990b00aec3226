#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

class Text;

// The clock of a rush scene, in game time.
class TimerCountDown : public Component {
 public:
  void StartCountDown(float seconds, Action atZero);

  Handle<Text> textTimer;
  Action action;
  float timeValue = 0;
  bool isPaused = true;

  void OnFrame() override;

 private:
  void ShowTime();

  int shownSeconds_ = -1;
};

}  // namespace mirt
