#pragma once

#include "engine/scene/component.h"

namespace mirt {

class Text;

// The main menu's clock.
class DateTimeTeller : public Component {
 public:
  void OnFrame() override;

  Handle<Text> textDate;

 private:
  void OnStart() override { ShowTime(); }
  void ShowTime();

  int count_ = 0;
};

}  // namespace mirt
