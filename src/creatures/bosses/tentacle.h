#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirt {

class Boss;
class LineView;
class Rig;

// The body that a boss drags behind its head. The chain of segments lives in the boss's record:
// the first is the head, each later one carries a body part, and the last carries the tail.
class Tentacle : public Component {
 public:
  explicit Tentacle(Boss& boss) : boss_(boss) {}

  // Besides the tail.
  bool HasBodyPart() const { return bodyParts_.size() > 1; }
  // The front one.
  void RemoveBodyPart();

 private:
  void OnAttach() override;
  void OnStart() override;
  void OnLateFrame() override;
  void InitVars(int length);
  void Follow();
  void PlaceParts(float turnShare);

  Boss& boss_;
  bool isNew_ = false;
  Handle<LineView> spine_;
  std::vector<Handle<Rig>> bodyParts_;  // front first, the tail last
};

Tentacle& BuildTentacle(Boss& boss);

}  // namespace mirt
