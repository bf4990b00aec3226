#pragma once

#include <vector>

#include "engine/render/surround.h"

namespace mirt {

class PointerReceiver;

struct PointerHit {
  SceneObject* object = nullptr;
  bool isUi = false;
  bool isInteractable = true;
  DrawKey key;
};

// The objects with receivers under a pixel, topmost first.
std::vector<PointerHit> HitTest(Vec2 pixel);
// The receivers among the object's running components.
std::vector<PointerReceiver*> ReceiversOn(const SceneObject& object);

}  // namespace mirt
