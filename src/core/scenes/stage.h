#pragma once

#include "core/resources/sorting_layers.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace mirt {

struct StageOptions {
  Canvas::Mode canvasMode = Canvas::Mode::Overlay;
  Sorting canvasSorting{SortingLayer::UI};
  float halfHeight = 5;
};

struct Stage {
  Camera& camera;
  SceneObject& canvas;
};

// What every scene has, registered in `GB`: a camera, a canvas for popups, and a toast. It also
// sees to it that the sound player and the transition are there.
//
//   void BuildShopScene(SceneObject& root) { BuildShop(BuildStage(root).canvas); }
Stage BuildStage(SceneObject& root, const StageOptions& options = {});

}  // namespace mirt
