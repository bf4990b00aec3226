#pragma once

#include "engine/scene/component.h"

namespace mirt {

class Text;

// The main menu's clock, which also opens the reward calendar.
class DateTimeTeller : public Component {
 public:
  // Unless forced, it opens only for a reward that is due: a little later, and over no other popup.
  void ShowDailyRewards(bool isForced);
  void OnFrame() override;

  Handle<Text> textDate;

 private:
  void OnStart() override { ShowTime(); }
  void ShowTime();
  Routine OfferDailyReward();

  int count_ = 0;
};

}  // namespace mirt
