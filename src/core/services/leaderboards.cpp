/*
 * Sends scores to the platform's game service and opens its leaderboard screen. Both ways of
 * opening start from the same table of boards, and the single-board call narrows it to one id
 * before one shared helper shows it. That helper and the score submission each check
 * `GB.isLoggedIn`, so while the player is signed out nothing reaches the service.
 */
#include "core/services/leaderboards.h"

#include "core/localization/terms.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "engine/base/log.h"
#include "platform/game_service.h"
#include "platform/platform.h"

namespace mirt::UtilsMirt {
namespace {

std::vector<platform::Leaderboard> AllBoards() {
  // Built at each call instead of being kept, so the titles are what localization gives at that
  // moment.
  return {{CS::LEADERBOARD_ID_SCORE_TOTAL, ScriptLocalization::Score()},
          {CS::LEADERBOARD_ID_RUSH, ScriptLocalization::Rush()},
          {CS::LEADERBOARD_ID_VTTANK_RICHEST, CS::VTTANK_NAME},
          {CS::LEADERBOARD_ID_MATCH_3, ScriptLocalization::Match_3()},
          {CS::LEADERBOARD_ID_MATCH_RUSH, ScriptLocalization::Rush_M3()},
          {CS::LEADERBOARD_ID_ONET, ScriptLocalization::Onet()}};
}

void Show(std::vector<platform::Leaderboard> boards) {
  if (GB.isLoggedIn) platform::Services().GetGameService().ShowLeaderboards(std::move(boards));
}

}  // namespace

void SubmitScoreToLeaderboard(std::string_view leaderboardId, int score) {
  if (!GB.isLoggedIn) return;
  platform::Services().GetGameService().SubmitScore(
      leaderboardId, score, [](const std::string& error) {
        // An empty error means that the score was accepted.
        if (!error.empty()) LogWarning("Request to submit score failed with error: {}", error);
      });
}

void ShowLeaderBoardsAll() { Show(AllBoards()); }

void ShowLeaderBoard(std::string_view leaderboardId) {
  std::vector<platform::Leaderboard> boards = AllBoards();
  // An id that is not in the table leaves an empty list.
  std::erase_if(boards, [&](const auto& board) { return board.id != leaderboardId; });
  Show(std::move(boards));
}

}  // namespace mirt::UtilsMirt
