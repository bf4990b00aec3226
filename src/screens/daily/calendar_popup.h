#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirt {

class DayButtonScript;
class Text;

namespace kit {
class Popup;
}

// The week of rewards. It counts down to the next one, and cannot be closed while one is due.
class CalendarPopup : public Component {
 public:
  // Does nothing while the calendar is open.
  static void Show();

  void ActionButtonClaim();
  void ClosePopup();
  void OnFrame() override;

  Handle<kit::Popup> popup;
  std::vector<Handle<DayButtonScript>> arrayDayButtonScripts;
  Handle<Text> remainingTime;
  Handle<SceneObject> goButtonClaim;
  Handle<SceneObject> goButtonClose;

 private:
  void OnStart() override;
  void RefreshText();

  // A handle rather than a flag, so that a calendar which goes with its scene counts as closed.
  static inline Handle<CalendarPopup> shown_;

  int currentDay_ = 0;
  float sinceRefresh_ = 0;
  bool isDue_ = false;
  bool didClaim_ = false;
};

CalendarPopup& BuildCalendarPopup(SceneObject& parent);

}  // namespace mirt
