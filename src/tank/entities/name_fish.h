#pragma once

#include "core/state/object_ids.h"
#include "engine/scene/component.h"

namespace mirt {

class Entity;
class Text;

// The name over a bought Zen fish. The level keeps its object on the fish.
class NameFish : public Component {
 public:
  // Lifts the text clear of the fish, which may have grown.
  void CalculateCoordNameFish(E_FishChildId size);

  int uuid = 0;
  Handle<Text> textNameFish;
  Handle<Entity> entity;
};

// `panel` is in a canvas.
NameFish& BuildNameFish(SceneObject& panel);

}  // namespace mirt
