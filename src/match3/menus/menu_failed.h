/*
 * Declares the lost level's popup, naming SceneObject without including its header.
 */
#pragma once

namespace mirt {
class SceneObject;
}

namespace mirt::match3 {

void BuildMenuFailed(SceneObject& parent);

}  // namespace mirt::match3
