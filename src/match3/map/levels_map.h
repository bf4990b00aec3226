#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace mirt {
class ManagerMiniGame;
class Rig;
}  // namespace mirt

namespace mirt::match3 {

class MapCamera;

// The campaign's map. Its character stands on the furthest open level, and walks there after a win.
class LevelsMap : public Component {
 public:
  void OnLevelClicked(int level);

  std::vector<Vec2> pivots;  // Where the character stands on each level.
  Handle<MapCamera> camera;
  Handle<Rig> character;
  Handle<SceneObject> blocker;

 private:
  void OnStart() override;
  Routine WalkTo(int level);
};

LevelsMap& BuildLevelsMap(SceneObject& canvas, ManagerMiniGame& exits);
// The buttons and counters that lie over the map.
void BuildMapBars(SceneObject& canvas, ManagerMiniGame& exits);

}  // namespace mirt::match3
