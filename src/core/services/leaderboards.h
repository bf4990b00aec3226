#pragma once

#include <string_view>

#include "core/state/cs_analytics.h"

// All of these do nothing unless the player is signed in.
namespace mirt::UtilsMirt {

void SubmitScoreToLeaderboard(std::string_view leaderboardId, int score);
void ShowLeaderBoardsAll();
void ShowLeaderBoard(std::string_view leaderboardId);

}  // namespace mirt::UtilsMirt
