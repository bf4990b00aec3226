/*
 * Commands that change the world around the game: whether it is in front, its calendar, its
 * network and how its advertisements go. The first two step the session afterwards, so the game
 * runs on under the new conditions before the command ends. The last two only write into the
 * platform's shared outside state, and they do so after checking their word.
 */
#include "platform/platform.h"
#include "playtest/session.h"

namespace mirt::playtest {
namespace {

using platform::AdScript;

constexpr std::pair<std::string_view, AdScript> kAdScripts[] = {{"reward", AdScript::Reward},
                                                                {"close", AdScript::Close},
                                                                {"fail", AdScript::Fail},
                                                                {"none", AdScript::None},
                                                                {"card", AdScript::ShowCard}};

void Background(Session& session, Arguments&, Answer&) {
  session.GetEngine().EnterBackground();
  session.GetEngine().EnterForeground();
  session.Step();
}

void MoveClock(Session& session, Arguments& arguments, Answer&) {
  // IntegerOr would turn a missing number into 0, and the command would pass without moving the
  // clock.
  if (arguments.IsEmpty()) Fail("the seconds are missing");
  // Counted from the present calendar, so calls add up: 60 and then 60 again leaves it 120 seconds
  // ahead.
  SimulateCalendar(CalendarNow() + arguments.IntegerOr(0));
  session.Step();
}

void Network(Session&, Arguments& arguments, Answer&) {
  const std::string state = arguments.Word();
  if (state != "on" && state != "off") Fail("the network is \"on\" or \"off\"");
  platform::Services().GetOutside().isNetworkOn = state == "on";
}

void Ads(Session&, Arguments& arguments, Answer&) {
  const std::string wanted = arguments.Word();
  for (const auto& [name, script] : kAdScripts) {
    if (name != wanted) continue;
    platform::Services().GetOutside().ads = script;
    return;
  }
  Fail("advertisements cannot go \"{}\"", wanted);
}

const Registered<Command> kCommands[] = {
    {"background", Background}, {"clock", MoveClock}, {"network", Network}, {"ads", Ads}};

}  // namespace
}  // namespace mirt::playtest
