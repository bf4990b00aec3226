/*
 * Runs leaderboards over a shared folder in which each player's best scores are one JSON file. A
 * submitted score first goes into the local store, and is then merged with the player's own file
 * in a job of the cloud folder. What that file held comes back into the store afterwards. Showing
 * the boards takes the same path, but also reads the other players' files and ranks all the rows
 * before the panels get them.
 */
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
// Stands next to the board ids in the same file and carries the name that Show puts on the rows.
constexpr std::string_view kPlayerKey = "$player";

// A file that cannot be read or parsed counts as one without scores.
Entries ReadScores(const std::string& path) {
  return EntriesFromJson(ReadFile(path).value_or("")).value_or(Entries{});
}

// What the cloud folder holds of the player's own scores, and of the others'.
struct Published {
  Entries own;
  bool isWritten = false;
  std::vector<Entries> others;
};

// The player's other devices may have done better. Runs on the cloud folder's thread.
Published Publish(const std::string& path, Entries scores) {
  Published published{.own = ReadScores(path)};
  for (const auto& [boardId, value] : published.own) {
    const auto score = As<int>(&value);
    const auto own = As<int>(scores, boardId);
    // The higher score wins: with 120 in the file and 90 here, 120 is taken over, while 90 in the
    // file leaves a 120 here as it is.
    if (score && (!own || *score > *own)) scores[boardId] = *score;
  }
  // When the file already holds exactly these scores, nothing is written and it still counts as
  // published.
  published.isWritten = scores == published.own || ReplaceFile(path, EntriesToJson(scores));
  return published;
}

std::vector<Entries> ReadOtherPlayers(const std::string& folder, const std::string& ownFile) {
  namespace fs = std::filesystem;
  std::vector<Entries> players;
  const fs::path ownName = fs::path(ownFile).filename();
  std::error_code error;
  // With the error code, a missing folder or a failed step ends the loop instead of throwing, and
  // what was read so far is returned.
  for (fs::directory_iterator file(folder, error), end; !error && file != end;
       file.increment(error)) {
    const fs::path name = file->path().filename();
    // The player's own file is left out because Show adds the local scores itself, and would
    // otherwise list the player twice.
    if (name != ownName && name.string().starts_with(kFilePrefix) && name.extension() == ".json") {
      players.push_back(ReadScores(file->path()));
    }
  }
  return players;
}

void Rank(std::vector<LeaderboardRow>& rows) {
  std::ranges::sort(rows, [](const LeaderboardRow& a, const LeaderboardRow& b) {
    // The scores are compared crosswise and the names are not, so scores run from high to low and
    // names from A to Z among equals.
    return std::tie(b.score, a.player) < std::tie(a.score, b.player);
  });
  // Scores of 50, 50 and 40 get the ranks 1, 1 and 3: a tie copies the rank above it, and the next
  // score takes its position.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool isTie = i > 0 && rows[i].score == rows[i - 1].score;
    rows[i].rank = isTie ? rows[i - 1].rank : static_cast<int>(i) + 1;
  }
}

class FolderGameService final : public GameService, public Tracked {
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
    if (!player_) {
      context_.answers.Post(std::move(done), std::string("Nobody is signed in."));
      return;
    }
    // This comes first because AskCloud takes its scores from the store. A score that cannot be
    // published stays there for the next request.
    KeepBest(boardId, score);
    AskCloud(false, [this, done = std::move(done)](const std::optional<Published>& published) {
      const bool isPublished = published && published->isWritten;
      context_.answers.Post(done, std::string(isPublished ? "" : kUnreached));
    });
  }

  void ShowLeaderboards(std::vector<Leaderboard> boards) override {
    context_.requests.Add("leaderboards", "show", boards.size() == 1 ? boards[0].id : "all");
    if (!player_ || !context_.panels) return;
    AskCloud(true, [this, boards = std::move(boards)](const std::optional<Published>& published) {
      // Without the cloud folder the boards still appear, with the local player alone.
      Show(boards, published ? published->others : std::vector<Entries>{});
    });
  }

 private:
  static constexpr const char* kUnreached = "The cloud folder cannot be reached.";

  // Publishes the player's scores, and reads the others' too if asked. `done` has none when the
  // folder could not be reached.
  template <class Done>
  void AskCloud(bool isReadingOthers, Done done) {
    // Here `done` is called directly, before AskCloud returns.
    if (!context_.CanAskCloud()) return done(std::nullopt);
    // The job captures copies of the folder, the path and the scores, so it touches neither the
    // context nor the store.
    context_.cloudFolder->Run<Published>(
        [folder = context_.folders.cloud, path = context_.CloudFile(kFilePrefix),
         scores = OwnScores(), isReadingOthers] {
          Published published = Publish(path, scores);
          if (isReadingOthers) published.others = ReadOtherPlayers(folder, path);
          return published;
        },
        {*this, [this, done](std::optional<Published> published) {
           if (published) {
             // Taken in before `done` runs, so that Show already finds the better scores of the
             // player's other devices in the store.
             for (const auto& [boardId, value] : published->own) {
               if (const auto score = As<int>(&value)) KeepBest(boardId, *score);
             }
           }
           done(published);
         }});
  }

  void Show(std::vector<Leaderboard> boards, std::vector<Entries> players) {
    if (!context_.panels) return;
    // The local player has to come last: the comparison with players.back() below marks the local
    // rows by it.
    players.push_back(OwnScores());
    for (Leaderboard& board : boards) {
      for (const Entries& scores : players) {
        const auto name = As<std::string>(scores, kPlayerKey);
        const auto score = As<int>(scores, board.id);
        // A player without a score on this board gets no row, and neither does a file without a
        // name.
        if (!name || !score) continue;
        board.rows.push_back(
            {.player = *name, .score = *score, .isLocalPlayer = &scores == &players.back()});
      }
      Rank(board.rows);
    }
    context_.panels->ShowLeaderboards(std::move(boards));
  }

  void KeepBest(std::string_view boardId, int score) {
    // With 80 stored, a 60 leaves the 80 and a 95 replaces it. The new score is also the default,
    // so a first score is kept even when it is negative.
    bestScores_.Set(boardId, std::max(score, bestScores_.GetInt(boardId, score)));
  }

  Entries OwnScores() const {
    Entries scores = bestScores_.All();
    // Added to a copy, so that the name is published with the scores without entering the store.
    scores.emplace(kPlayerKey, context_.playerName);
    return scores;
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
