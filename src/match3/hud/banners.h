#pragma once

// Words that sweep across the board and go by themselves.

#include "engine/base/callback.h"

namespace mirt::match3 {

// Tells the level's goals, and then runs the action. A touch hurries it.
void ShowPrePlay(Action onFinished);
void ShowGratzWord();
void ShowNoMoreMatches();
void ShowCompleteWord();
// Stays until the finale is over.
void ShowTapToSkip();

}  // namespace mirt::match3
