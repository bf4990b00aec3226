/*
 * Shows the state of the running level on the HUD by listening to events. A table pairs each event
 * with the function that puts its value into a text, the time bar or an ad button. GamePanel
 * registers the whole table when enabled and removes it when disabled, so between the two it needs
 * no polling. TimeText and LevelText make the wording and are open to other code as well.
 */
#include "pairconnect/screens/game_panel.h"

#include <fmt/core.h>

#include "core/localization/terms.h"
#include "core/utils/format.h"
#include "engine/ui/button.h"
#include "kit/bars.h"
#include "pairconnect/event_dispatcher.h"
#include "pairconnect/rules/scoring.h"

namespace mirt::pairconnect {
namespace {

constexpr int kSecondsPerHour = 3600;

// The sender must put an int into the event; std::get throws on any other type, a float included.
int Whole(EventValue value) { return std::get<int>(value); }

void ShowCount(const BoostView& view, EventValue count) {
  view.countText->SetText(std::to_string(Whole(count)));
}

void ShowCooldown(const BoostView& view, EventValue seconds) {
  // At zero the ad button opens and the text says so; until then the button is shut and the text
  // counts down.
  const bool isReady = Whole(seconds) <= 0;
  view.rewardedAdButton->SetInteractable(isReady);
  view.cooldownText->SetText(isReady ? Translate("pairs_ad_ready")
                                     : TimeText(static_cast<float>(Whole(seconds))));
}

struct Handler {
  EventID id;
  void (*show)(GamePanel& hud, EventValue value);
};

// The bar's colour tells how many stars a win would give now.
void UpdateTime(GamePanel& hud, EventValue value) {
  // Indexed by stars from 0 to kMostStars, so it needs one entry more than there are stars. None
  // and one share red.
  constexpr kit::Tone kToneOfStars[] = {kit::Tone::Red, kit::Tone::Red, kit::Tone::Orange,
                                        kit::Tone::Green};
  const float fraction = std::get<float>(value);
  hud.timeBar->SetFraction(fraction);
  // The value is already a share of the level's time, so 1 stands in as the full length and the
  // limits are the same as for a win: 0.25 gives two stars and orange.
  hud.timeBar->SetTone(kToneOfStars[StarsOf(GetLevelStateFromTime(fraction, 1))]);
}

void UpdateTimeText(GamePanel& hud, EventValue seconds) {
  hud.textTime->SetText(TimeText(std::get<float>(seconds)));
}

void UpdateLevel(GamePanel& hud, EventValue number) {
  hud.levelText->SetText(LevelText(Whole(number)));
}

void UpdateScoreTotal(GamePanel& hud, EventValue score) {
  // Pads to four digits, 50 becoming "0050"; longer scores are shown in full.
  hud.scoreText->SetText(fmt::format("{:04}", Whole(score)));
}

// Both registering and removing run through this table, so a new event needs only a row here.
constexpr Handler kHandlers[] = {
    {EventID::UpdateTime, UpdateTime},
    {EventID::UpdateTimeText, UpdateTimeText},
    {EventID::UpdateLevel, UpdateLevel},
    {EventID::UpdateScoreTotal, UpdateScoreTotal},
    {EventID::UpdateHint, [](GamePanel& hud, EventValue count) { ShowCount(hud.hint, count); }},
    {EventID::UpdateSwap, [](GamePanel& hud, EventValue count) { ShowCount(hud.swap, count); }},
    {EventID::UpdateHintRewardedAdCooldown,
     [](GamePanel& hud, EventValue seconds) { ShowCooldown(hud.hint, seconds); }},
    {EventID::UpdateSwapRewardedAdCooldown,
     [](GamePanel& hud, EventValue seconds) { ShowCooldown(hud.swap, seconds); }},
};

}  // namespace

void GamePanel::OnEnable() {
  for (const Handler& handler : kHandlers) {
    // The row is copied into the callback, while the panel is held by pointer, so OnDisable has to
    // remove the listener.
    const auto show = [this, handler](EventValue value) { handler.show(*this, value); };
    EventDispatcher::RegisterListener(handler.id, {*this, show});
  }
}

void GamePanel::OnDisable() {
  for (const Handler& handler : kHandlers) EventDispatcher::RemoveListener(handler.id, *this);
}

std::string TimeText(float seconds) {
  // Negative time shows as zero, and fractions are dropped: 59.9 counts as 59.
  const int whole = static_cast<int>(std::fmax(seconds, 0.0f));
  const std::string rest =
      UtilsMirt::FormatMinutesSeconds(static_cast<float>(whole % kSecondsPerHour));
  // Hours appear only from 3600 seconds on. 3725 splits into 1 hour and 125 seconds, so "01:" goes
  // before the text for 125.
  return whole < kSecondsPerHour ? rest : fmt::format("{:02}:{}", whole / kSecondsPerHour, rest);
}

std::string LevelText(int number) {
  return fmt::format("{} {}", ScriptLocalization::Level(), number);
}

}  // namespace mirt::pairconnect
