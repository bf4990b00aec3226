#pragma once

namespace mirt {

class SceneObject;

// The scene "GameMirt", for the mode and the level that `GB` names.
void BuildTankScene(SceneObject& root);

}  // namespace mirt
