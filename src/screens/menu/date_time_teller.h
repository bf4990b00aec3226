#pragma once

#include "engine/scene/component.h"

namespace mirt {

class Text;

// The main menu's clock, which also opens the reward calendar.
class DateTimeTeller : public Component {
 public:
  // Unless forced, it opens a little later and only for a reward that is due.
  void ShowDailyRewards(bool isForced);
  void OnFrame() override;

  Handle<Text> textDate;

 private:
  void OnStart() override { ShowTime(); }
  void ShowTime();

  int count_ = 0;
};

}  // namespace mirt
