#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace mirt {

struct DamageAreaOptions {
  Box box;  // in the space of its object
  // A wave kills a fish as it reaches it. Any other area kills for as long as a fish is inside.
  bool isWave = false;
  float timerStop = 0;  // seconds; with 0 it kills for as long as its object exists
};

// The deadly part of an attack's effect. It starts to kill a moment after it appears.
class DamageArea : public Component {
 public:
  explicit DamageArea(const DamageAreaOptions& options) : options_(options) {}

  void SetBox(const Box& box);

 private:
  void OnAttach() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  DamageAreaOptions options_;
  Handle<Collider> trigger_;
};

// Effects that stand on `foot`, kill, and remove themselves. `facing` is 1 or -1.
void RaiseIceWave(Vec2 foot, float facing);
void RaiseFireWall(Vec2 foot);
SceneObject& RaiseFireColumn(Vec2 foot);

}  // namespace mirt
