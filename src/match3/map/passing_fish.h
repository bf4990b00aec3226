#pragma once

namespace mirt {
class SceneObject;
}

namespace mirt::match3 {

// Two small shoals, which cross the parent's rectangle again and again, one each way.
void AddPassingFish(SceneObject& parent);

}  // namespace mirt::match3
