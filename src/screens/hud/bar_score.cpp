/*
 * Follows the run's score by comparing it with the last shown value after each frame. In an
 * adventure it fills a bar towards the goal and swaps the star once; elsewhere it writes the bare
 * number.
 */
#include "screens/hud/bar_score.h"

#include "core/state/table_records.h"
#include "engine/scene/scene_object.h"
#include "kit/bars.h"
#include "screens/hud/live_run.h"
#include "screens/hud/ornaments.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

constexpr float kGoalPopSeconds = 0.5f;

}  // namespace

void BarScore::Init() {
  isFull = false;
  goal_ = UtilsMirt::IsAdventure() ? ManagerGame::instance->levelData->goalScore : 0;
  goIcon->SetActive(UtilsMirt::IsAdventure());
  goIconHighlight->SetActive(false);
  UpdateSlider();
}

void BarScore::UpdateSlider() {
  // A full bar stays as it is until Init, so the star pops in once.
  if (isFull) return;
  shown_ = LiveRun().scoreStage;
  if (!UtilsMirt::IsAdventure()) {
    slider->Label().SetText(std::to_string(shown_));
    return;
  }
  slider->SetProgress(shown_, goal_);
  if (shown_ >= goal_) ReachGoal();
}

void BarScore::ReachGoal() {
  isFull = true;
  goIcon->SetActive(false);
  PopIn(*goIconHighlight, kGoalPopSeconds);
}

void BarScore::OnLateFrame() {
  if (LiveRun().scoreStage != shown_) UpdateSlider();
}

}  // namespace mirt
