#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/time/calendar.h"
#include "playtest/command.h"

namespace mirt::playtest {

// One launch of the game on a simulated clock, with no window.
class Session {
 public:
  struct Options {
    Game::Options game;
    int framesPerSecond = 60;
    Timestamp clock = FromLocalTime({2027, 1, 15, 12});
  };

  // Throws `Failure` when the game cannot run.
  explicit Session(const Options& options);
  ~Session();

  // Runs one line of a script. The answer's first member is "ok".
  json::Node Run(std::string_view line);

  void Step(int frames = 1);
  void Wait(float seconds);
  // False when the condition still does not hold after that many seconds.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);
  int FramesIn(float seconds) const;

  // Closes the game as a player would and launches it again, within this process.
  void Relaunch();
  Engine& GetEngine() { return game_->GetEngine(); }

  // What the game has logged as errors, less those that were excused.
  std::vector<std::string>& Errors();

 private:
  void Launch();

  Options options_;
  std::unique_ptr<Game> game_;
  std::vector<std::string> errors_;
};

}  // namespace mirt::playtest
