#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/render/screen.h"
#include "engine/time/clock.h"
#include "playtest/hand.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace mirt::playtest {
namespace {

constexpr float kLongestPause = 0.5f;
constexpr float kLongestDrag = 0.4f;
constexpr float kDragReach = 0.3f;  // Of the screen's height.
constexpr const char* kTypedTexts[] = {"Finn", "<b>", "ปลา", "鱼", " "};

Vec2 AnyPixel() { return ScreenSize() * Vec2{ToolsRandom().Fraction(), ToolsRandom().Fraction()}; }

// Blind taps alone would hardly ever get past a small button.
Vec2 AnyTarget() {
  std::vector<Sighting> sightings = Look();
  std::erase_if(sightings, [](const Sighting& sighting) { return !sighting.isReceiver; });
  ToolsRandom().Shuffle(sightings);
  for (const Sighting& sighting : sightings) {
    if (const auto pixel = PressPoint(sighting)) return *pixel;
  }
  return AnyPixel();
}

void PressTwice(Session& session) {
  const Vec2 pixel = AnyTarget();
  Hand(session).Tap(pixel);
  session.Step(ToolsRandom().Int(0, 8));
  Hand(session).Tap(pixel);
}

void Drag(Session& session) {
  const Vec2 from = AnyPixel();
  const Vec2 to = from + ToolsRandom().InUnitCircle() * ScreenSize().y * kDragReach;
  Hand(session).Drag(from, to, ToolsRandom().Float(0, kLongestDrag));
}

void LeaveAndReturn(Session& session) {
  session.GetEngine().EnterBackground();
  session.GetEngine().EnterForeground();
}

struct Antic {
  int weight;
  void (*act)(Session& session);
};

constexpr Antic kAntics[] = {
    {40, [](Session& session) { Hand(session).Tap(AnyTarget()); }},
    {25, [](Session& session) { Hand(session).Tap(AnyPixel()); }},
    {14, PressTwice},
    {14, Drag},
    {3, [](Session& session) { Hand(session).Key(std::string(kBackKey)); }},
    {2, LeaveAndReturn},
    {2, [](Session&) { input::Text(ToolsRandom().Pick(kTypedTexts)); }},
};

const Antic& AnyAntic() {
  int total = 0;
  for (const Antic& antic : kAntics) total += antic.weight;
  const Antic* antic = kAntics;
  for (int draw = ToolsRandom().Index(total); draw >= antic->weight; ++antic) draw -= antic->weight;
  return *antic;
}

void Monkey(Session& session, Arguments& arguments, Answer&) {
  const double end = RealTime() + arguments.Number();
  while (RealTime() < end) {
    AnyAntic().act(session);
    session.Wait(ToolsRandom().Float(0, kLongestPause));
  }
}

const Registered<Command> kCommand("monkey", Monkey);

}  // namespace
}  // namespace mirt::playtest
