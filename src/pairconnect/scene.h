/*
 * Declares the function that builds the pair game's scene.
 */
#pragma once

namespace mirt {
class SceneObject;
}

namespace mirt::pairconnect {

void BuildScene(SceneObject& root);

}  // namespace mirt::pairconnect
