#pragma once

#include "tank/entities/fish.h"

namespace mirt {

class Rope;
class SpringJoint;

// The Booling. It cannot swim, so it walks below a small Goldie, ropes it and reels it in.
class Bottle : public Fish {
 public:
  int TriggerLayer() const override;
  // On the "now-eat" event it only shoots; it eats when the catch arrives.
  bool NowEat() override;
  bool CanEat() const override;
  bool IsTargetValid() const override;
  void ReleaseFood_NotEaten() override;
  void DestroyManually() override;

  Handle<Rope> rope;
  Handle<SpringJoint> springJoint2D;

 private:
  void InitFishXtra() override;
  void StartXtra() override;
  void UpdateAttack() override;
  void OnChildContactStay(Collider& other) override;

  Vec2 Mouth() const;
  Routine AnimateRope(Vec2 target);
  bool Catch(Vec2 point);
  void ReleaseFood_Eaten();
  void ResetVars();
  void EnableAttackDelay(float seconds);

  Handle<Fish> foodScript_;
  RoutineHandle shot_;
};

Fish& BuildBottle(SceneObject& object, RigName rig);

}  // namespace mirt
