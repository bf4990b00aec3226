/*
 * Builds the objects that scenes share and stores them in `GB`, where each new stage replaces the
 * entries of the one before.
 */
#include "core/scenes/stage.h"

#include "core/audio/sound.h"
#include "core/scenes/manager_input.h"
#include "core/scenes/scene_transitor.h"
#include "core/state/gb.h"
#include "core/ui/toast.h"
#include "kit/style.h"

namespace mirt {

Stage BuildStage(SceneObject& root, const StageOptions& options) {
  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.halfHeight = options.halfHeight;
  camera.background = kit::kDeepSea;
  camera.Object().Add<ManagerInput>(camera);

  SceneObject& canvas = root.AddChild("Canvas");
  GB.canvasCurrentParent = canvas.Add<Canvas>(options.canvasMode, options.canvasSorting);
  GB.toastGameplay = BuildToastGameplay(canvas).Object();

  UpdateVolumeMixer();
  // Called for its side effect: the first call builds the transition. The result is not needed
  // here.
  SceneTransitor::Instance();
  return {camera, canvas};
}

}  // namespace mirt
