/*
 * Starts the match-3 modes by storing the progress that each needs and naming the scene to open.
 * The campaign opens on its map, from which EnterFromMap presses through to the level as a player
 * would; the rush only waits for its level to load. Both end in AwaitLevel, which takes any status
 * other than Map as loaded.
 */
#include "core/persistence/save.h"
#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "match3/economy/init_script.h"
#include "match3/level/level_data.h"
#include "match3/play/level_manager.h"
#include "match3/play/progress.h"
#include "playtest/failure.h"
#include "playtest/hand.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "playtest/start.h"

namespace mirt::playtest {
namespace {

using match3::LevelManager;

constexpr float kPatience = 10;

std::string_view PrepareCampaign(int level) {
  ReachAdventureLevel(kLevelForMatch3);
  // Covers the levels from the chosen one on as well, so that stars from an earlier run disappear:
  // for level 3, levels 1 and 2 get one star and the others none.
  for (int other = 1; other <= match3::kCampaignLevels; ++other) {
    const std::string key = match3::GetLevelKey(other);
    const int stars = other < level ? 1 : 0;
    // A missing key reads as 0, so only levels that differ are written.
    if (UtilsMirt::LoadInt(key, 0) != stars) UtilsMirt::SaveInt(key, stars);
  }
  UtilsMirt::SaveInt(match3::kReachedLevelKey, level);
  GB.modeGame = E_Mode::Match3;
  GB.SCENE_ID = CS::SCENE_ID__MATCH_3;
  return CS::SCENE_NAME__MINI_GAME__MATCH_3;
}

// The mode declares no levels, so the number has no meaning here.
std::string_view PrepareRush(int /*level*/) {
  ReachAdventureLevel(kLevelForMatch3Rush);
  GB.modeGame = E_Mode::MatchRush;
  GB.SCENE_ID = CS::SCENE_ID__MATCH_3_RUSH;
  return CS::SCENE_NAME__MINI_GAME__MATCH_3;
}

void AwaitLevel(Session& session, int /*level*/) {
  const auto isLoaded = [] {
    return LevelManager::THIS->GetGameStatus() != match3::GameState::Map;
  };
  if (!session.WaitUntil(isLoaded, kPatience)) Fail("the level was not loaded");
}

// The map keeps the lives as they were, which earlier levels may have spent, but a level is entered
// with all of them.
void EnterFromMap(Session& session, int level) {
  match3::InitScript* lives = match3::InitScript::Instance.Get();
  if (!lives) Fail("the map has no lives");
  if (!lives->GetLives().IsFull()) lives->RestoreLifes();
  Hand hand(session);
  const std::string button = "Map/Level" + std::to_string(level);
  if (!hand.TryPress(button)) Fail("{} cannot be pressed", button);
  // Gives the level's menu time to open before its button is looked for.
  session.Wait(1);
  if (!hand.TryPress("MenuPlay/ButtonPlay")) Fail("level {} has no menu", level);
  AwaitLevel(session, level);
}

// The first two prepare the same progress; without an enter step, "match3-map" stays on the map.
const Registered<Mode> kModes[] = {
    {"match3",
     {.levels = match3::kCampaignLevels, .prepare = PrepareCampaign, .enter = EnterFromMap}},
    {"match3-map", {.levels = match3::kCampaignLevels, .prepare = PrepareCampaign}},
    {"match3-rush", {.prepare = PrepareRush, .enter = AwaitLevel}},
};

}  // namespace
}  // namespace mirt::playtest
