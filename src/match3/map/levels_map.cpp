/*
 * Places the character on the furthest level reached and answers presses on levels. After a win it
 * is put back one level and walks forward while the blocker is on, and the play menu may open at
 * the end. The pivots must be filled, in level order, before OnStart.
 */
#include "match3/map/levels_map.h"

#include "core/audio/sound.h"
#include "core/persistence/save.h"
#include "engine/animation/rig.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "match3/map/map_camera.h"
#include "match3/map/map_progress.h"
#include "match3/menus/menu_play.h"
#include "match3/play/crossscene_data.h"
#include "match3/play/progress.h"

namespace mirt::match3 {
namespace {

// Until the transition has thinned enough to see the walk.
constexpr float kWalkDelay = 0.7f;
constexpr float kWalkSeconds = 1;
constexpr float kCheerSeconds = 0.4f;

}  // namespace

void LevelsMap::OnStart() {
  const int reached = GetLastestReachedLevel();
  character->Object().SetLocalPosition(pivots[reached - 1]);
  camera->SetPosition(pivots[reached - 1].y);
  // The exchange clears the win, so the walk is shown once for it. Level 1 has no level before it
  // to walk from.
  if (std::exchange(CrosssceneData::win, false) && reached > 1) StartRoutine(WalkTo(reached));
}

Routine LevelsMap::WalkTo(int level) {
  SceneObject& walker = character->Object();
  const Vec2 from = pivots[level - 2];
  const Vec2 to = pivots[level - 1];
  blocker->SetActive(true);
  walker.SetLocalPosition(from);
  // Mirrors the walker when the next level lies to the left.
  if (to.x < from.x) walker.SetScale(walker.Scale() * Vec2{-1, 1});
  co_await Seconds(kWalkDelay);

  character->Loop("walk");
  tween::MoveLocal(walker, to, kWalkSeconds);
  co_await Seconds(kWalkSeconds);
  character->Loop("cheer");
  co_await Seconds(kCheerSeconds);

  character->Loop("idle");
  blocker->SetActive(false);
  if (CrosssceneData::openNextLevel) OpenMenuPlay(UtilsMirt::LoadInt(kOpenLevelKey, 1));
}

void LevelsMap::OnLevelClicked(int level) {
  if (IsLevelLocked(level)) return PlaySound(acSound_Match3_Wrong);
  PlayClick();
  OpenMenuPlay(level);
}

}  // namespace mirt::match3
