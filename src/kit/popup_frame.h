#pragma once

#include <string>

#include "kit/buttons.h"
#include "kit/popup.h"

namespace mirt::kit {

struct FrameOptions {
  Vec2 size;            // Of the panel. Without one it fills the parent.
  bool isBare = false;  // The panel has no look: the screen brings its own.
  PopupMotion motion;
};

struct FrameParts {
  SceneObject& root;   // Fills the parent and stops every press meant for what lies behind.
  ui::Group& dim;      // A backdrop put on its object fades with it.
  SceneObject& panel;  // The parent of the content.
  Popup& popup;
};

// A panel over a dimmed screen. Give it a `Title` and a `CloseButton` as needed.
FrameParts PopupFrame(SceneObject& parent, std::string name, const FrameOptions& options);

// "ButtonClose", the red cross on a panel's top right corner. It answers the back key, and closes
// the popup that it is in unless it is given another action.
ButtonParts CloseButton(SceneObject& panel);

}  // namespace mirt::kit
