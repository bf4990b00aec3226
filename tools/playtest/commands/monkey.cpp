#include <algorithm>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/render/screen.h"
#include "engine/time/clock.h"
#include "playtest/hand.h"
#include "playtest/session.h"
#include "playtest/tour.h"

namespace mirt::playtest {
namespace {

constexpr float kLongestPause = 0.5f;
constexpr float kLongestDrag = 0.4f;
constexpr int kMostBackKeys = 4;
constexpr float kDragReach = 0.3f;  // Of the screen's height.
constexpr const char* kTypedTexts[] = {"Finn", "<b>", "ปลา", "鱼", " "};

Vec2 AnyPixel() { return ScreenSize() * Vec2{ToolsRandom().Fraction(), ToolsRandom().Fraction()}; }

// Blind taps alone would hardly ever get past a small button.
Vec2 AnyTarget(Tour& tour) {
  const std::vector<Target> targets = tour.Survey();
  return targets.empty() ? AnyPixel() : tour.Press(ToolsRandom().Pick(targets));
}

// Without it the way into a deep screen would mostly end at a back button.
Vec2 LeastPressedTarget(Tour& tour) {
  std::vector<Target> targets = tour.Survey();
  if (targets.empty()) return AnyPixel();
  ToolsRandom().Shuffle(targets);
  return tour.Press(std::ranges::min(targets, {}, &Target::presses));
}

void PressTwice(Session& session, Tour& tour) {
  const Vec2 pixel = AnyTarget(tour);
  Hand(session).Tap(pixel);
  session.Step(ToolsRandom().Int(0, 8));
  Hand(session).Tap(pixel);
}

// The second comes before the first has had time to close its screen.
void PressTwo(Session& session, Tour& tour) {
  const Vec2 pixels[] = {AnyTarget(tour), AnyTarget(tour)};
  for (const Vec2& pixel : pixels) Hand(session).Tap(pixel);
}

void Drag(Session& session, Tour&) {
  const Vec2 from = AnyPixel();
  const Vec2 to = from + ToolsRandom().InUnitCircle() * ScreenSize().y * kDragReach;
  Hand(session).Drag(from, to, ToolsRandom().Float(0, kLongestDrag));
}

void BackOut(Session& session, Tour&) {
  for (int left = ToolsRandom().Int(1, kMostBackKeys); left > 0; --left) {
    Hand(session).Key(std::string(kBackKey));
    session.Wait(ToolsRandom().Float(0, kLongestPause));
  }
}

void LeaveAndReturn(Session& session, Tour&) {
  session.GetEngine().EnterBackground();
  session.GetEngine().EnterForeground();
}

// A lesson waits for the one right move. Where no bot plays, this does nothing, and nor does it
// while game time stands still.
void PlayProperly(Session& session, Tour&) {
  if (TimeScale() > 0 && !IsGameTimeHeld()) session.Run("bot 1");
}

struct Antic {
  int weight;
  void (*act)(Session& session, Tour& tour);
};

constexpr Antic kAntics[] = {
    {20, [](Session& session, Tour& tour) { Hand(session).Tap(AnyTarget(tour)); }},
    {20, [](Session& session, Tour& tour) { Hand(session).Tap(LeastPressedTarget(tour)); }},
    {25, [](Session& session, Tour&) { Hand(session).Tap(AnyPixel()); }},
    {8, PressTwice},
    {6, PressTwo},
    {14, Drag},
    {3, BackOut},
    {3, PlayProperly},
    {2, LeaveAndReturn},
    {2, [](Session&, Tour&) { input::Text(ToolsRandom().Pick(kTypedTexts)); }},
};

const Antic& AnyAntic() {
  int total = 0;
  for (const Antic& antic : kAntics) total += antic.weight;
  const Antic* antic = kAntics;
  for (int draw = ToolsRandom().Index(total); draw >= antic->weight; ++antic) draw -= antic->weight;
  return *antic;
}

void Monkey(Session& session, Arguments& arguments, Answer& answer) {
  const double end = RealTime() + arguments.Number();
  const std::size_t earlierErrors = session.Errors().size();
  Tour tour;
  while (RealTime() < end) {
    AnyAntic().act(session, tour);
    session.Wait(ToolsRandom().Float(0, kLongestPause));
    // At once, so that a `shot` can show where it happened.
    if (session.Errors().size() > earlierErrors)
      Fail("at {:.1f} s the game logged: {}", RealTime(), session.Errors()[earlierErrors]);
  }
  tour.Report(answer);
}

const Registered<Command> kCommand("monkey", Monkey);

}  // namespace
}  // namespace mirt::playtest
