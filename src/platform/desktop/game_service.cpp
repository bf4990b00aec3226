#include <algorithm>
#include <filesystem>
#include <tuple>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/desktop/disk.h"
#include "platform/desktop/services.h"
#include "platform/panels.h"

namespace mirt::platform {
namespace {

// Each player has a file of their own, so that no two ever write the same one.
constexpr std::string_view kFilePrefix = "scores-";
constexpr std::string_view kPlayerKey = "$player";

Entries ReadScores(const std::string& path) {
  return EntriesFromJson(ReadFile(path).value_or("")).value_or(Entries{});
}

void Rank(std::vector<LeaderboardRow>& rows) {
  std::ranges::sort(rows, [](const LeaderboardRow& a, const LeaderboardRow& b) {
    return std::tie(b.score, a.player) < std::tie(a.score, b.player);
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool isTie = i > 0 && rows[i].score == rows[i - 1].score;
    rows[i].rank = isTie ? rows[i - 1].rank : static_cast<int>(i) + 1;
  }
}

class FolderGameService final : public GameService {
 public:
  FolderGameService(Context& context, LocalStore& bestScores)
      : context_(context), bestScores_(bestScores) {}

  void SignIn(Callback<const std::string&> done) override {
    context_.requests.Add("game-service", "sign-in");
    if (!context_.playerName.empty()) player_ = Player{context_.playerName};
    context_.answers.Post(std::move(done), std::string(player_ ? "" : "The user has no name."));
  }

  const std::optional<Player>& LocalPlayer() const override { return player_; }

  void SubmitScore(std::string_view boardId, int score,
                   Callback<const std::string&> done) override {
    context_.requests.Add("leaderboards", "submit", fmt::format("{} {}", boardId, score));
    std::string error = "Nobody is signed in.";
    if (player_) {
      KeepBest(boardId, score);
      error = Publish() ? "" : "The cloud folder cannot be reached.";
    }
    context_.answers.Post(std::move(done), std::move(error));
  }

  void ShowLeaderboards(std::vector<Leaderboard> boards) override {
    context_.requests.Add("leaderboards", "show", boards.size() == 1 ? boards[0].id : "all");
    if (!player_ || !context_.panels) return;
    Publish();
    std::vector<Entries> players = ReadOtherPlayers();
    players.push_back(OwnScores());
    for (Leaderboard& board : boards) {
      for (const Entries& scores : players) {
        const auto name = As<std::string>(scores, kPlayerKey);
        const auto score = As<int>(scores, board.id);
        if (!name || !score) continue;
        board.rows.push_back(
            {.player = *name, .score = *score, .isLocalPlayer = &scores == &players.back()});
      }
      Rank(board.rows);
    }
    context_.panels->ShowLeaderboards(std::move(boards));
  }

 private:
  void KeepBest(std::string_view boardId, int score) {
    bestScores_.Set(boardId, std::max(score, bestScores_.GetInt(boardId, score)));
  }

  Entries OwnScores() const {
    Entries scores = bestScores_.All();
    scores.emplace(kPlayerKey, context_.playerName);
    return scores;
  }

  // The player's other devices may have done better.
  bool Publish() {
    if (!context_.IsCloudReachable()) return false;
    const std::string path = context_.CloudFile(kFilePrefix);
    const Entries published = ReadScores(path);
    for (const auto& [boardId, value] : published) {
      if (const auto score = As<int>(&value)) KeepBest(boardId, *score);
    }
    const Entries scores = OwnScores();
    return scores == published || ReplaceFile(path, EntriesToJson(scores));
  }

  std::vector<Entries> ReadOtherPlayers() const {
    namespace fs = std::filesystem;
    std::vector<Entries> players;
    if (!context_.IsCloudReachable()) return players;
    const fs::path ownName = fs::path(context_.CloudFile(kFilePrefix)).filename();
    std::error_code error;
    for (fs::directory_iterator file(context_.folders.cloud, error), end; !error && file != end;
         file.increment(error)) {
      const fs::path name = file->path().filename();
      if (name != ownName && name.string().starts_with(kFilePrefix) &&
          name.extension() == ".json") {
        players.push_back(ReadScores(file->path()));
      }
    }
    return players;
  }

  Context& context_;
  LocalStore& bestScores_;
  std::optional<Player> player_;
};

}  // namespace

std::unique_ptr<GameService> MakeGameService(Context& context, LocalStore& bestScores) {
  return std::make_unique<FolderGameService>(context, bestScores);
}

}  // namespace mirt::platform
