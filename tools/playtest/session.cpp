/*
 * Opens a game on a simulated calendar, advances it in frames of fixed length and turns script
 * lines into command calls. Run finds the command by the line's first word and gives one JSON
 * answer, also when a Failure is thrown. Launch takes its settings from options_, so Relaunch
 * writes the clock and the outside state there first.
 */
#include "playtest/session.h"

#include "engine/base/log.h"
#include "platform/platform.h"

namespace mirt::playtest {

Session::Session(const Options& options) : options_(options) {
  options_.game.platform.isScripted = true;
  Launch();
}

Session::~Session() = default;

void Session::Launch() {
  std::string error;
  game_ = Game::Open(options_.game, error);
  if (!game_) Fail("{}", error);
  SimulateCalendar(options_.clock);
  Step();
}

void Session::Relaunch() {
  const platform::Outside outside = platform::Services().GetOutside();
  GetEngine().Quit();
  options_.clock = CalendarNow();
  options_.game.platform.outside = outside;
  // The old game goes before Launch opens another; the assignment there would destroy it only
  // after the new one was built.
  game_.reset();
  Launch();
}

json::Node Session::Run(std::string_view line) {
  Answer answer;
  answer.Add("ok", true);
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const Command* command = Registered<Command>::Find(name);
    if (!command) Fail("there is no command \"{}\"", name);
    (*command)(*this, arguments, answer);
    // This can be checked only now, since the command itself decides how many arguments to read.
    if (!arguments.IsEmpty()) Fail("\"{}\" is more than {} takes", arguments.Rest(), name);
  } catch (const Failure& failure) {
    return Answer()
        .Add("ok", false)
        .Add("error", std::string(failure.what()))
        .Add("command", line)
        .Node();
  }
  return answer.Node();
}

void Session::Step(int frames) {
  for (int i = 0; i < frames; ++i)
    GetEngine().RunFrame(1.0f / static_cast<float>(options_.framesPerSecond));
}

void Session::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last: half a second at 60
  // frames a second gives 30 steps and up to 31 tests.
  for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

int Session::FramesIn(float seconds) const {
  return RoundToInt(seconds * static_cast<float>(options_.framesPerSecond));
}

std::vector<std::string>& Session::Errors() {
  for (std::string& error : TakeLoggedErrors()) errors_.push_back(std::move(error));
  return errors_;
}

}  // namespace mirt::playtest
