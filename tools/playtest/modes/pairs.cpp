/*
 * Starts a level of the pairs game by its number, counted from 1 through all missions. Prepare
 * stores the wins before it, and Enter then finds the level's button by pressing through the
 * mission and its pages.
 */
#include <fmt/core.h>

#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "pairconnect/progress.h"
#include "playtest/hand.h"
#include "playtest/session.h"
#include "playtest/start.h"

namespace mirt::playtest {
namespace {

using namespace pairconnect;

constexpr int kLevelCount = 120;
constexpr float kSlideSeconds = 0.6f;

const Level& LevelNumbered(int number) {
  // Takes one step fewer than the number: 1 stays at the first level and 3 moves on twice. Running
  // out of levels leaves null.
  const Level* level = &Missions().front().levels.front();
  while (level && --number > 0) level = LevelAfter(*level);
  if (!level) Fail("the missions have fewer levels");
  return *level;
}

// Every earlier level has been won with one star.
std::string_view Prepare(int number) {
  ReachAdventureLevel(kLevelForPairs);
  for (int earlier = 1; earlier < number; ++earlier) {
    FinishLevel(LevelNumbered(earlier));
    SaveLevelState(LevelNumbered(earlier), LevelState::IsOneStar);
  }
  GB.modeGame = E_Mode::Onet;
  GB.SCENE_ID = CS::SCENE_ID__ONET;
  return CS::SCENE_NAME__MINI_GAME__BRELLOW;
}

void Enter(Session& session, int number) {
  Hand hand(session);
  // Waits after each press that lands, so that the next one meets a page at rest.
  const auto press = [&](const std::string& name) {
    if (!hand.TryPress(name)) return false;
    session.Wait(kSlideSeconds);
    return true;
  };
  const Level& level = LevelNumbered(number);
  // The ids count from 0 and the buttons from 1.
  const std::string button = fmt::format("Level{}", level.ID + 1);
  press(fmt::format("Mission{}", level.MissionID + 1));
  // Goes back to the first page, so that the search forward misses none. It ends when there is no
  // next page to press.
  while (press("ButtonPreviousPage")) {
  }
  while (!press(button)) {
    if (!press("ButtonNextPage")) Fail("{} cannot be pressed", button);
  }
}

const Registered<Mode> kMode("pairs", {.levels = kLevelCount, .prepare = Prepare, .enter = Enter});

}  // namespace
}  // namespace mirt::playtest
