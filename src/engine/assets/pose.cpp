/*
 * Turns the tracks of a clip into bone transforms and part colours. `Rest`, `Sample` and
 * `BlendTowards` change only the motions and colours, so `Solve` must follow the last of them
 * before a transform or joint is read. Colours need no solving.
 */
#include "engine/assets/pose.h"

#include <algorithm>

namespace mirt {

Pose::Pose(const RigData& rig)
    : rig_(&rig),
      motions_(rig.bones.size()),
      transforms_(rig.bones.size()),
      colors_(rig.parts.size()) {
  Rest();
}

void Pose::Rest() {
  std::ranges::fill(motions_, Motion{});
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    colors_[i] = kWhite.WithAlpha(rig_->parts[i].isHidden ? 0 : 1);
  }
}

void Pose::Sample(const RigClip& clip, float seconds) {
  Rest();
  for (const auto& [bone, track] : clip.moves) motions_[bone].move = track.Sample(seconds);
  for (const auto& [bone, track] : clip.rotations) motions_[bone].degrees = track.Sample(seconds);
  for (const auto& [bone, track] : clip.scales) motions_[bone].scale = track.Sample(seconds);
  for (const auto& [part, track] : clip.alphas) colors_[part].a = Clamp01(track.Sample(seconds));
  for (const auto& [part, track] : clip.colors) {
    const Color tint = track.Sample(seconds);
    // A colour track sets only the tint. The alpha stays as the alpha track, or rest, has just
    // left it.
    colors_[part] = {Clamp01(tint.r), Clamp01(tint.g), Clamp01(tint.b), colors_[part].a};
  }
}

void Pose::BlendTowards(const Pose& other, float weight) {
  for (std::size_t i = 0; i < motions_.size(); ++i) {
    Motion& motion = motions_[i];
    const Motion& target = other.motions_[i];
    motion.move = Lerp(motion.move, target.move, weight);
    // The short way round, or a bone that has spun would unwind.
    motion.degrees += AngleBetween(motion.degrees, target.degrees) * weight;
    motion.scale = Lerp(motion.scale, target.scale, weight);
  }
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    colors_[i] = Lerp(colors_[i], other.colors_[i], weight);
  }
}

void Pose::Solve() {
  for (std::size_t i = 0; i < motions_.size(); ++i) {
    const RigBone& bone = rig_->bones[i];
    const Motion& motion = motions_[i];
    Affine aboutJoint = Affine::From(bone.joint + motion.move, motion.degrees, motion.scale);
    // Makes the bone turn and scale about its joint, not the rig's origin. With the joint at {10,
    // 0} and a turn of 90 degrees, the origin becomes {10, 0} - {0, 10} = {10, -10}, which takes
    // the joint back to {10, 0}.
    aboutJoint.origin -= aboutJoint.Vector(bone.joint);
    // One pass is enough because a parent comes before its children, so its transform is already
    // new.
    transforms_[i] = bone.parent < 0 ? aboutJoint : transforms_[bone.parent] * aboutJoint;
  }
}

}  // namespace mirt
