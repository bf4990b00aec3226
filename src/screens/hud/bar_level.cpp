/*
 * Writes GB's level and score into the bar, with the score capped at scoreLevelUp.
 */
#include "screens/hud/bar_level.h"

#include <algorithm>

#include "core/state/gb.h"
#include "kit/bars.h"

namespace mirt {

void BarLevel::UpdateSlider() {
  textBarLevelLevel->SetText(std::to_string(GB.level));
  sliderLevel->SetProgress(std::min(GB.score, GB.scoreLevelUp), GB.scoreLevelUp);
}

}  // namespace mirt
