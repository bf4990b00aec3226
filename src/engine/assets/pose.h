#pragma once

#include <vector>

#include "engine/assets/rig_data.h"
#include "engine/base/affine.h"

namespace mirt {

// How a rig stands at one instant. Only making a pose allocates.
class Pose {
 public:
  // At rest and solved. The rig must outlive the pose.
  explicit Pose(const RigData& rig);

  void Rest();
  // What the clip does not move goes to rest.
  void Sample(const RigClip& clip, float seconds);
  // Goes `weight` of the way to another pose of the same rig.
  void BlendTowards(const Pose& other, float weight);
  // Brings `BoneTransform` and `Joint` up to date.
  void Solve();

  // Takes a point of the resting picture to where the bone has carried it.
  const Affine& BoneTransform(int bone) const { return transforms_[bone]; }
  Vec2 Joint(int bone) const { return transforms_[bone].Point(rig_->bones[bone].joint); }
  // The part's tint and opacity.
  Color PartColor(int part) const { return colors_[part]; }

 private:
  struct Motion {
    Vec2 move;
    float degrees = 0;
    Vec2 scale{1, 1};
  };

  const RigData* rig_;
  std::vector<Motion> motions_;
  std::vector<Affine> transforms_;
  std::vector<Color> colors_;
};

}  // namespace mirt
