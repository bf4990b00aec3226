#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"

namespace mirt::platform {

struct Player {
  std::string name;
};

struct LeaderboardRow {
  int rank = 0;  // From 1. Equal scores share a rank.
  std::string player;
  int score = 0;
  bool isLocalPlayer = false;
};

struct Leaderboard {
  std::string id;
  std::string title;
  std::vector<LeaderboardRow> rows;
};

// Sign-in and all-time leaderboards. An `error` is empty on success.
class GameService {
 public:
  virtual ~GameService() = default;

  virtual void SignIn(Callback<const std::string& /*error*/> done) = 0;
  // None until a sign-in has succeeded.
  virtual const std::optional<Player>& LocalPlayer() const = 0;

  // A best score that cannot be published now goes along with the next request.
  virtual void SubmitScore(std::string_view boardId, int score,
                           Callback<const std::string& /*error*/> done) = 0;
  // Fills in the rows of the boards, of which the caller gives id and title, and shows them.
  virtual void ShowLeaderboards(std::vector<Leaderboard> boards) = 0;
};

}  // namespace mirt::platform
