/*
 * Plays one match-three game with the bot in a throwaway profile and reports how it went. Both
 * entry points make a scratch folder, start a session on it with the given seed, bring up a scene
 * and hand over to the "bot" command, then read the outcome from `LevelManager::THIS`. The folder
 * is declared before the session, so it is removed only after the session has been destroyed.
 */
#include "leveltune/trial.h"

#include <cstdlib>
#include <filesystem>

#include "levelgen/plan.h"
#include "match3/play/level_manager.h"
#include "playtest/session.h"

namespace mirt::leveltune {
namespace {

using match3::LevelManager;
using playtest::Session;

constexpr int kSecondsOfThought = 3;
// Trials are only counted, never replayed, so they can do with coarse frames.
constexpr int kTrialFramesPerSecond = 20;

class ScratchFolder {
 public:
  ScratchFolder() {
    if (!mkdtemp(path_.data())) playtest::Fail("cannot make {}", path_);
  }
  ~ScratchFolder() {
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  Session::Options OptionsFor(int seed) const {
    Session::Options options;
    options.game.platform.dataDir = path_;
    options.game.engine.seed = seed;
    return options;
  }

 private:
  // `mkdtemp` writes the real name over the six X in place, so they must stay at the end.
  std::string path_ = std::filesystem::temp_directory_path() / "leveltune-XXXXXX";
};

void Run(Session& session, std::string_view command) {
  const json::Node answer = session.Run(command);
  if (answer.Find("error")) playtest::Fail("{}", platform::NodeToJson(answer));
}

bool BotWins(Session& session) {
  Run(session, "bot");
  if (!session.Errors().empty()) playtest::Fail("{}", session.Errors().front());
  const match3::GameState state = LevelManager::THIS->GetGameStatus();
  if (state != match3::GameState::Win && state != match3::GameState::GameOver) {
    playtest::Fail("the game never ends");
  }
  return state == match3::GameState::Win;
}

}  // namespace

Trial PlayTrial(const match3::LevelData& level, int seed) {
  const ScratchFolder folder;
  Session::Options options = folder.OptionsFor(seed);
  options.framesPerSecond = kTrialFramesPerSecond;
  Trial trial;
  Session session(options);
  Run(session, "start match3-map");

  LevelManager& manager = *LevelManager::THIS;
  int& limit = manager.levelData.limit;
  // Connected before the level starts, so that no turn goes uncounted.
  LevelManager::OnTurnEnd.Connect(manager, [&] {
    if (level.IsTimed()) limit = std::max(limit - kSecondsOfThought, 0);
  });
  LevelManager::OnPreWin.Connect(manager, [&] {
    // With a limit of 200 and 140 left, the effort is 60. A game that is never won leaves both
    // figures at 0.
    trial.effort = level.limit - limit;
    trial.scoreBeforeFinale = manager.Score;
  });
  manager.StartLevel(level);
  trial.isWon = BotWins(session);
  trial.score = manager.Score;
  return trial;
}

bool WinsOnSeed(int level, int seed) {
  const ScratchFolder folder;
  Session session(folder.OptionsFor(seed));
  Run(session,
      levelgen::IsRushLevel(level) ? "start match3-rush" : fmt::format("start match3 {}", level));
  // The level is compared first, so a rush that drew another one costs no game.
  return LevelManager::THIS->currentLevel == level && BotWins(session);
}

}  // namespace mirt::leveltune
