/*
 * Lists what can be pressed, counts the presses by object path and notices when pressing leads
 * nowhere. `Survey` compares the screen with what it saw last and fails once the same offer or the
 * same scene has lasted too long. Counts made by `Press` come back in the next survey's targets.
 */
#include "playtest/tour.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "playtest/command.h"
#include "playtest/sight.h"

namespace mirt::playtest {
namespace {

constexpr double kLongestSameOffer = 120;
// A puzzle's map, menus and levels are all one scene, with a single way out.
constexpr double kLongestStay = 1500;

}  // namespace

Tour::Tour() : arrivalTime_(RealTime()), offerTime_(RealTime()) {}

std::vector<Target> Tour::Survey() {
  std::vector<Target> targets;
  for (const Sighting& sighting : Look()) {
    const auto pixel = sighting.isReceiver ? PressPoint(sighting) : std::nullopt;
    if (!pixel) continue;
    const std::string path = sighting.object->Path();
    const auto pressed = presses_.find(path);
    targets.push_back({path, *pixel, pressed == presses_.end() ? 0 : pressed->second});
  }

  const double now = RealTime();
  // Only the paths are compared, in order, so a button that merely moves does not restart the
  // offer's time.
  if (!std::ranges::equal(targets, offer_, {}, &Target::path, &Target::path)) {
    offer_ = targets;
    offerTime_ = now;
  }
  if (scene_ != SceneName()) {
    scene_ = SceneName();
    scenes_.insert(scene_);
    arrivalTime_ = now;
  }
  // Follows the reset above, so a scene just entered counts from 0.
  longestStay_ = std::max(longestStay_, now - arrivalTime_);

  if (now - offerTime_ > kLongestSameOffer)
    Fail("a screen of {} gave no way on for {} s", scene_, kLongestSameOffer);
  if (longestStay_ > kLongestStay) Fail("{} could not be left in {} s", scene_, kLongestStay);
  return targets;
}

Vec2 Tour::Press(const Target& target) {
  ++presses_[target.path];
  return target.pixel;
}

void Tour::Report(Answer& answer) const {
  answer.Add("scenes", std::vector(scenes_.begin(), scenes_.end()))
      .Add("targets", static_cast<int>(presses_.size()))
      .Add("longestStay", static_cast<int>(longestStay_));
}

}  // namespace mirt::playtest
