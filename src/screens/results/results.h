#pragma once

namespace mirt {

class SceneObject;

namespace UtilsMirt {

// Both finish the run and count it. Without a parent they open under the current canvas.
void ShowStageComplete(SceneObject* parent = nullptr);
void ShowStageFailed(SceneObject* parent = nullptr);

}  // namespace UtilsMirt
}  // namespace mirt
