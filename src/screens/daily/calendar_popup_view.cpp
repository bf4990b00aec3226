/*
 * Builds the calendar popup: the title, the money bar, a footer with countdown and claim button,
 * and one leaf per day. It creates the component first and then fills its handles, through which
 * the component later drives the view. The leaves come from the rewards in the shared game state,
 * which must hold an entry for each day.
 */
#include "core/localization/terms.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "kit/kit.h"
#include "screens/daily/calendar_popup.h"
#include "screens/daily/day_button.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/ornaments.h"

namespace mirt {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kLeaf{320, 296};
constexpr Vec2 kGap{16, 6};
// Two leaves and the gap between them: 2 * 296 + 6 = 598.
constexpr Vec2 kGrandLeaf{440, 2 * kLeaf.y + kGap.y};

// Two rows of three, and the last day beside them, as high as both.
Placement PlaceOfDay(int day) {
  // The centre lies half a width in from the right, so the leaf ends flush with that edge.
  if (day == CS::QUANTITY_DAYS_REWARD_MAX - 1)
    return ui::Right(-kGrandLeaf.x / 2).Sized(kGrandLeaf.x, kGrandLeaf.y);
  const int column = day % kColumns;
  const int row = day / kColumns;
  // Day 4 is column 1, row 1: the centre is 336 + 160 = 496 across and 302 + 148 = 450 down. The
  // row grows downwards but the y axis upwards, hence the minus sign below.
  const Vec2 centre = (kLeaf + kGap) * Vec2(column, row) + kLeaf * 0.5f;
  return ui::TopLeft(centre.x, -centre.y).Sized(kLeaf.x, kLeaf.y);
}

void AddFooter(CalendarPopup& calendar, SceneObject& panel) {
  SceneObject& row = kit::Row(panel, "Footer", ui::BottomBand(112, 120), 48);
  calendar.remainingTime =
      kit::Counter(row, "RemainingTime", ui::Centre().Sized(640, 84), "icons/Clock"_sprite);
  calendar.goButtonClaim = kit::GreenButton(row, "ButtonClaim", ui::Centre().Sized(380, 116),
                                            ScriptLocalization::Claim())
                               .OnPress(calendar, &CalendarPopup::ActionButtonClaim);
}

}  // namespace

CalendarPopup& BuildCalendarPopup(SceneObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "CalendarPopup", {.size = {1570, 870}, .motion = kit::kSheetMotion});
  frame.panel.GetRect().SetAnchoredPosition({0, -50});
  auto& calendar = frame.root.Add<CalendarPopup>();
  calendar.popup = frame.popup;
  kit::Title(frame.panel, ScriptLocalization::Daily_Reward());
  BuildBarMoneyYellow(frame.panel, ui::TopRight(-150, 76)).HideButton();
  calendar.goButtonClose =
      kit::CloseButton(frame.panel).OnPress(calendar, &CalendarPopup::ClosePopup);
  AddReefs(frame.panel);
  AddFooter(calendar, frame.panel);

  SceneObject& days = frame.panel.AddChild("Days", ui::TopBand(-382, kGrandLeaf.y, 60));
  for (int day = 0; day < CS::QUANTITY_DAYS_REWARD_MAX; ++day) {
    // Added in order, because the popup finds a leaf by its day index, from 0, while the leaf
    // itself shows a number from 1.
    calendar.arrayDayButtonScripts.emplace_back(
        BuildDayButton(days, PlaceOfDay(day), day + 1, GB.dailyRewards[day]));
  }
  return calendar;
}

}  // namespace mirt
