/*
 * Simulates and draws the body that trails behind a boss's head. The chain is kept in the boss's
 * record, so a restored boss gets its old shape back, while the rigs and the spine line are built
 * anew in `OnAttach`. On each late frame `Follow` moves the segments and `PlaceParts` puts the
 * rigs on them. The record must hold one segment more than `bodyParts_`, since segment 0 is the
 * head.
 */
#include "creatures/bosses/tentacle.h"

#include <algorithm>

#include "creatures/bosses/boss.h"
#include "engine/render/line_view.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

constexpr int kFullLength = 8;
constexpr int kShortestLength = 2;  // the head and the tail
constexpr float kTargetDist = 0.6f;
constexpr float kSmoothSeconds = 0.025f;
constexpr float kTurnRate = 20;
constexpr float kRipplePerPart = 0.13f;  // seconds by which each part's clip is ahead of the last
constexpr float kDepthPerPart = 0.1f;
constexpr float kSpineWidth = 0.3f;
constexpr Color kSpineColor = Color::Rgb(0x3a1430);

Vec2 Flat(const M_Vector3& v) { return {v.x, v.y}; }
M_Vector3 Stored(Vec2 v) { return {v.x, v.y, 0}; }

// One exact step of a critically damped spring.
void SmoothDamp(M_Vector3& position, M_Vector3& velocity, Vec2 target, float seconds) {
  constexpr float kRate = 2 / kSmoothSeconds;
  const Vec2 offset = Flat(position) - target;
  const Vec2 drift = (Flat(velocity) + offset * kRate) * seconds;
  const float decay = std::exp(-kRate * seconds);
  velocity = Stored((Flat(velocity) - drift * kRate) * decay);
  position = Stored(target + (offset + drift) * decay);
}

}  // namespace

void Tentacle::OnAttach() {
  const M_BossSaved& saved = *boss_.mBossSaved;
  // A saved chain too short for a head and a tail is built afresh as well.
  isNew_ = !boss_.IsRestored() || saved.length < kShortestLength;
  if (isNew_) InitVars(kFullLength);

  spine_ = Object().Add<LineView>(LineStyle{.width = kSpineWidth}, LineView::Space::World);
  spine_->color = kSpineColor;
  Object().SetLocalDepth(-kDepthPerPart * static_cast<float>(saved.length));
  for (int i = 1; i < saved.length; ++i) {
    const bool isTail = i == saved.length - 1;
    SceneObject& part = Object().AddChild(isTail ? "Tail" : "BodyPart");
    // Added to the parent's offset this makes -0.1 * i: with 8 segments the first part lies at
    // -0.1, the tail at -0.7 and the spine at -0.8, behind them all.
    part.SetLocalDepth(kDepthPerPart * static_cast<float>(saved.length - i));
    Rig& rig = part.Add<Rig>(isTail ? "bosses/SevenTail"_rig : "bosses/SevenBody"_rig, "idle");
    rig.Seek(kRipplePerPart * static_cast<float>(saved.length - i));
    bodyParts_.emplace_back(rig);
  }
}

void Tentacle::InitVars(int length) {
  M_BossSaved& saved = *boss_.mBossSaved;
  saved.length = length;
  saved.segmentPoses.assign(length, {});
  saved.segmentV.assign(length, {});
  // One shorter than the others, as the head has no entry.
  saved.direction.resize(length - 1);
}

// A new chain hangs straight up, out of sight, as the head dives in.
void Tentacle::OnStart() {
  M_BossSaved& saved = *boss_.mBossSaved;
  for (int i = 0; isNew_ && i < saved.length; ++i) {
    saved.segmentPoses[i] = Stored(boss_.Position() + Vec2{0, kTargetDist * static_cast<float>(i)});
  }
  // A full turn share points the parts along the chain at once, without easing in from their
  // initial rotation.
  PlaceParts(1);
}

// Call it only while `HasBodyPart` holds, or the tail itself would go. The chain shrinks along
// with `bodyParts_`, so each part left moves up one segment.
void Tentacle::RemoveBodyPart() {
  InitVars(boss_.mBossSaved->length - 1);
  bodyParts_.front()->Object().Destroy();
  bodyParts_.erase(bodyParts_.begin());
}

void Tentacle::OnLateFrame() {
  Follow();
  PlaceParts(Clamp01(kTurnRate * FrameSeconds()));
}

// From the tail forwards, so each segment follows where the one before it was.
void Tentacle::Follow() {
  M_BossSaved& saved = *boss_.mBossSaved;
  std::vector<M_Vector3>& poses = saved.segmentPoses;
  const float spacing = kTargetDist * boss_.Object().Scale().x;
  // Written before the loop, so the first part chases the head's place in this frame.
  poses[0] = Stored(boss_.Object().Position());
  for (int i = saved.length - 1; i > 0; --i) {
    const Vec2 leader = Flat(poses[i - 1]);
    // Keeps the direction and corrects only the distance: with the leader at (0, 0), the segment
    // at (0, 2) and a spacing of 0.6, the target is (0, 0.6).
    const Vec2 target = leader + Normalized(Flat(poses[i]) - leader) * spacing;
    SmoothDamp(poses[i], saved.segmentV[i], target, FrameSeconds());
  }
}

// `turnShare` is the part of the remaining angle to turn now. At 60 frames per second it is 20 /
// 60, a third; from 0.05 seconds a frame it is clamped to 1.
void Tentacle::PlaceParts(float turnShare) {
  M_BossSaved& saved = *boss_.mBossSaved;
  spine_->points.resize(saved.length);
  std::transform(saved.segmentPoses.begin(), saved.segmentPoses.begin() + saved.length,
                 spine_->points.begin(), Flat);
  const Rig& head = *boss_.skeletonAnimation;
  for (std::size_t i = 0; i < bodyParts_.size(); ++i) {
    Rig& rig = *bodyParts_[i];
    SceneObject& part = rig.Object();
    // Part i sits on segment i + 1 and looks towards segment i.
    const Vec2 ahead = spine_->points[i] - spine_->points[i + 1];
    saved.direction[i] = {ahead.x, ahead.y};
    part.SetPosition(spine_->points[i + 1]);
    part.SetRotation(part.Rotation() + AngleBetween(part.Rotation(), AngleOf(ahead)) * turnShare);
    // Copied from the head every frame, so that a tint or a freeze covers the whole body.
    rig.look = head.look;
    rig.timeScale = head.timeScale;
  }
}

Tentacle& BuildTentacle(Boss& boss) {
  return boss.Object().AddChild("Tentacle").Add<Tentacle>(boss);
}

}  // namespace mirt
