#pragma once

namespace mirt {

class LevelSelector;
class SceneObject;

// A stage's tank with its nine levels along a trail, and its new monsters beside their levels.
SceneObject& BuildStagePage(LevelSelector& selector, SceneObject& parent, int stage);

}  // namespace mirt
