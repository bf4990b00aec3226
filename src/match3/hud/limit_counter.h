#pragma once

#include "engine/scene/component.h"

namespace mirt {
class Text;
}

namespace mirt::match3 {

// Shows the moves or the time that is left, and is the clock of a timed level.
class LimitCounter : public Component {
 public:
  explicit LimitCounter(Text& text) : text_(text) {}

 private:
  void OnEnable() override { UpdateText(); }
  void OnFrame() override;
  void OnLateFrame() override { UpdateText(); }
  void Tick();
  void UpdateText();

  Handle<Text> text_;
  int shown_ = -1;
  float sinceTick_ = 0;
  double nextWarning_ = 0;
};

}  // namespace mirt::match3
