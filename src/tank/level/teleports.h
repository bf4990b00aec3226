#pragma once

namespace mirt {

class SceneObject;

// Two gates at random places, each leading to the other, below one new object.
SceneObject& BuildTeleports(SceneObject& parent);

}  // namespace mirt
