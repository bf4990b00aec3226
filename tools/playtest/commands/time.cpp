/*
 * Commands that let the game run on, for some seconds, for some frames, or until a name shows or
 * is gone. The two that wait for a name fail when their time runs out first, which is after
 * kPatience seconds unless the script gives its own limit.
 */
#include "engine/scene/scene.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace mirt::playtest {
namespace {

constexpr float kPatience = 30;

void Wait(Session& session, Arguments& arguments, Answer&) { session.Wait(arguments.Number()); }

void Step(Session& session, Arguments& arguments, Answer&) { session.Step(arguments.IntegerOr(1)); }

void Until(Session& session, Arguments& arguments, Answer&) {
  const std::string name = arguments.Word();
  const float seconds = arguments.NumberOr(kPatience);
  // A scene's name and the name of something in view both count.
  if (!session.WaitUntil([&] { return SceneName() == name || Shows(name); }, seconds)) {
    Fail("no \"{}\" within {} s; the scene is {}", name, seconds, SceneName());
  }
}

void UntilGone(Session& session, Arguments& arguments, Answer&) {
  const std::string name = arguments.Word();
  const float seconds = arguments.NumberOr(kPatience);
  if (!session.WaitUntil([&] { return !Shows(name); }, seconds))
    Fail("\"{}\" still shows after {} s", name, seconds);
}

const Registered<Command> kCommands[] = {
    {"wait", Wait}, {"step", Step}, {"until", Until}, {"until-gone", UntilGone}};

}  // namespace
}  // namespace mirt::playtest
