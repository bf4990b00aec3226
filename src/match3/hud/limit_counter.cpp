/*
 * Shows the moves or seconds that are left and, in a timed level, takes them off. OnFrame gathers
 * frame time and Tick writes the new limit straight into the level data. The late frame compares
 * that limit with the shown one and redraws on a change, so moves taken elsewhere appear the same
 * way.
 */
#include "match3/hud/limit_counter.h"

#include "core/audio/sound.h"
#include "core/utils/format.h"
#include "engine/time/clock.h"
#include "match3/menus/frame.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

constexpr int kAlertLimit = 5;
constexpr float kWarningSeconds = 5;

constexpr TextStyle kMovesText{
    .size = 88, .outline = 7, .outlineColor = kit::kNavy, .wraps = false};
constexpr TextStyle kFewMovesText{.size = 96,
                                  .color = Color::Rgb(0xff84de),
                                  .outline = 7,
                                  .outlineColor = kWhite,
                                  .wraps = false};
constexpr TextStyle kTimeText{
    .size = 54, .outline = 5, .outlineColor = Color::Rgb(0x943d5f), .wraps = false};

}  // namespace

void LimitCounter::OnFrame() {
  const LevelManager& driver = *LevelManager::THIS;
  if (!driver.IsPlaying() || !driver.levelData.IsTimed()) return;
  sinceTick_ += FrameSeconds();
  if (sinceTick_ < 1) return;
  // The rest is carried over, so 1.02 leaves 0.02 and the clock does not drift.
  sinceTick_ -= 1;
  Tick();
}

void LimitCounter::Tick() {
  LevelManager& driver = *LevelManager::THIS;
  int& limit = driver.levelData.limit;
  limit = std::max(limit - 1, 0);
  if (limit > 0 && limit <= kAlertLimit && GameTime() >= nextWarning_) {
    nextWarning_ = GameTime() + kWarningSeconds;
    PlaySound(acSound_Match3_TimeOut);
  }
  // While dragging is blocked the check is left out. At 0 the ticks go on, so a later one makes
  // it.
  if (!driver.DragBlocked()) driver.CheckWinLose();
}

void LimitCounter::UpdateText() {
  const LevelData& level = LevelManager::THIS->levelData;
  const int limit = std::max(level.limit, 0);
  if (limit == shown_) return;

  const bool isLow = limit <= kAlertLimit;
  if (level.IsTimed()) {
    text_->SetStyle(kTimeText);
    text_->SetText(UtilsMirt::FormatMinutesSeconds(static_cast<float>(limit)));
  } else {
    text_->SetStyle(isLow ? kFewMovesText : kMovesText);
    text_->SetText(std::to_string(limit));
  }
  // Time that falls from 30 to 29 does not bump. Gained time, the last five seconds and changed
  // moves do, but not the first drawing, when shown_ is -1.
  const bool isMereTick = level.IsTimed() && !isLow && limit < shown_;
  if (shown_ >= 0 && !isMereTick) Bump(Object());
  shown_ = limit;
}

}  // namespace mirt::match3
