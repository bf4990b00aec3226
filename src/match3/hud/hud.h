#pragma once

namespace mirt {
class SceneObject;
}

namespace mirt::match3 {

// The two columns beside the board, for the level that is loaded.
SceneObject& BuildHud(SceneObject& canvas);

}  // namespace mirt::match3
