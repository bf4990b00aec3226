/*
 * Turns the input commands into presses, drags, keys, wheel turns and text. Arguments are consumed
 * as they are read, so where a command takes several, each is read in a statement of its own or
 * inside braces, which fix the order; the arguments of a plain call may be evaluated in any order.
 */
#include "engine/input/input.h"

#include "playtest/hand.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace mirt::playtest {
namespace {

constexpr float kPatience = 30;
// What a player waits for before aiming at a button that is still flying or growing in.
constexpr float kSteadySeconds = 0.15f;
constexpr float kSteadyPixels = 6;

Vec2 ReadPixel(Arguments& arguments) { return FlipY({arguments.Number(), arguments.Number()}); }

void PressNamed(Session& session, const std::string& name) {
  const auto pixel = PressPoint(FindOne(name));
  if (!pixel) Fail("\"{}\" is covered or takes no presses", name);
  Hand(session).Tap(*pixel);
}

void Press(Session& session, Arguments& arguments, Answer&) {
  PressNamed(session, arguments.Word());
}

void WaitPress(Session& session, Arguments& arguments, Answer&) {
  const std::string name = arguments.Word();
  Vec2 aim;
  int steadyFrames = 0;
  // Counts the frames in which the press point stays near `aim`. The distance is taken from where
  // the count began, not from the last frame, so a slow drift is noticed too: at 2 pixels a frame,
  // 2, 4 and 6 pass, and 8 sets a new aim and starts again.
  const auto isSteady = [&] {
    const auto pixel = PressPoint(name);
    if (!pixel || Distance(*pixel, aim) > kSteadyPixels) {
      aim = pixel.value_or(Vec2{});
      steadyFrames = 0;
    }
    return pixel && ++steadyFrames > session.FramesIn(kSteadySeconds);
  };
  // When time runs out, the press says what is wrong.
  (void)session.WaitUntil(isSteady, arguments.NumberOr(kPatience));
  PressNamed(session, name);
}

void Tap(Session& session, Arguments& arguments, Answer&) {
  Hand(session).Tap(ReadPixel(arguments));
}

void Drag(Session& session, Arguments& arguments, Answer&) {
  const Vec2 from = ReadPixel(arguments);
  const Vec2 to = ReadPixel(arguments);
  Hand(session).Drag(from, to, arguments.Number());
}

void Wheel(Session& session, Arguments& arguments, Answer&) {
  const Vec2 pixel = ReadPixel(arguments);
  input::Wheel(pixel, {0, arguments.Number()});
  session.Step();
}

void Key(Session& session, Arguments& arguments, Answer&) { Hand(session).Key(arguments.Rest()); }

void Hold(Session& session, Arguments& arguments, Answer&) {
  // The key is one word here, as a number follows it; a name with blanks needs quotes, while `key`
  // takes the whole rest of the line.
  const std::string key = arguments.Word();
  Hand(session).Key(key, arguments.Number());
}

void Type(Session& session, Arguments& arguments, Answer&) {
  input::Text(arguments.Rest());
  session.Step();
}

const Registered<Command> kCommands[] = {{"press", Press}, {"wait-press", WaitPress},
                                         {"tap", Tap},     {"drag", Drag},
                                         {"wheel", Wheel}, {"key", Key},
                                         {"hold", Hold},   {"type", Type}};

}  // namespace
}  // namespace mirt::playtest
