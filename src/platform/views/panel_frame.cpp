/*
 * Gives the platform's popups a canvas in a layer above the game.
 */
#include "platform/views/panel_frame.h"

#include "engine/scene/scene.h"
#include "kit/kit.h"

namespace mirt::platform {
namespace {

constexpr Sorting kAboveTheGame{.layer = 1000};

}  // namespace

kit::FrameParts PanelFrame(std::string name, const kit::FrameOptions& options) {
  SceneObject& canvas = kit::Screen(SceneRoot(), "PlatformPanel", kAboveTheGame);
  const kit::FrameParts frame = kit::PopupFrame(canvas, std::move(name), options);
  // Destroying the canvas also destroys the panel component, with whatever that owns.
  frame.popup.closed.Connect(canvas, &SceneObject::Destroy);
  return frame;
}

}  // namespace mirt::platform
