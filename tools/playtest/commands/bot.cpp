/*
 * Lets the bot registered for the current scene play it, and reports how that went. Each round
 * judges the game, lets the bot act if the hand is ready, and sees that a frame passes. Running
 * out of time is no failure: the last standing is reported, won or not.
 */
#include "playtest/bot.h"

#include "engine/scene/scene.h"
#include "playtest/session.h"
#include "playtest/source.h"

namespace mirt::playtest {
namespace {

constexpr float kLongestGame = 1800;
constexpr float kSecondsBetweenPresses = 0.2f;
// A pause that the bot cannot end would otherwise last for ever.
constexpr double kLongestStandstill = 60;

json::Node lastResult;

void Play(Session& session, Arguments& arguments, Answer& answer) {
  const float seconds = arguments.NumberOr(kLongestGame);
  const BotMaker* make = Registered<BotMaker>::Find(SceneName());
  if (!make) Fail("no bot plays the scene {}", SceneName());
  const std::unique_ptr<Bot> bot = (*make)();

  const std::string scene(SceneName());
  Hand hand(session, kSecondsBetweenPresses);
  const double start = GameTime();
  double lastMoving = RealTime();
  Standing standing = bot->Judge();
  for (; !standing.isOver && GameTime() - start < seconds; standing = bot->Judge()) {
    const std::int64_t frame = FrameCount();
    if (hand.IsReady()) bot->Act(hand);
    // An act may have run frames itself; if none has passed, one is stepped here, or the loop
    // would stay on the same frame.
    if (FrameCount() == frame) session.Step();
    if (SceneName() != scene) Fail("{} was left before its result", scene);
    if (TimeScale() > 0 && !IsGameTimeHeld()) lastMoving = RealTime();
    if (RealTime() - lastMoving > kLongestStandstill) Fail("the game stays paused");
  }
  answer.Add("won", standing.isWon)
      .Add("score", standing.score)
      .Add("seconds", static_cast<float>(GameTime() - start));
  // A run that fails stops before this, so the source goes on giving the previous result.
  lastResult = answer.Node();
}

const Registered<Command> kCommand("bot", Play);
const Registered<Source> kSource("bot",
                                 {[](std::string_view path) { return Descend(lastResult, path); }});

}  // namespace
}  // namespace mirt::playtest
