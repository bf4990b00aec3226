/*
 * Plays clips on a cut-out character and draws its parts where the bones put them. `OnAnimate`
 * only moves the playheads and marks the pose as stale; `CurrentPose` works it out when drawing,
 * bounds or a bone's position need it. `Play` keeps the pose and the playhead of the clip before,
 * one to blend from and one to go on giving events until the blend is over.
 */
#include "engine/animation/rig.h"

#include "engine/assets/sprite_data.h"
#include "engine/base/log.h"
#include "engine/render/painter.h"
#include "engine/render/surround.h"
#include "engine/scene/scene_object.h"

namespace mirt {

Rig::Rig(RigName name, std::string_view firstClip) {
  SetRig(name);
  if (!firstClip.empty()) Loop(firstClip);
}

void Rig::SetRig(RigName name) {
  name_ = name;
  data_ = FindRig(name);
  clip_ = nullptr;
  playhead_ = {};
  leaving_.clear();
  blendLeft_ = 0;
  sprites_.clear();
  restBounds_ = {};
  // From here on `pose_` may be empty or belong to the former rig. The empty `sprites_` and the
  // checks of `data_` keep the other methods from reading it.
  if (!data_) return;

  for (const RigPart& part : data_->parts) sprites_.push_back(FindSprite(part.sprite));
  restBounds_ = BoundsOf(pose_.emplace(*data_));
}

bool Rig::HasClip(std::string_view clip) const { return data_ && data_->FindClip(clip); }

void Rig::Play(std::string_view clip, bool loops, float clipTimeScale) {
  if (!HasClip(clip)) return LogError("The rig \"{}\" has no clip \"{}\"", name_.name, clip);
  if (clip_ && blendSeconds > 0) {
    // Copied before `clip_` and `playhead_` change, because `CurrentPose` samples them. A blend
    // that is cut short goes on from its mixed pose.
    blendFrom_ = CurrentPose();
    blendLeft_ = blendSeconds;
    leaving_.push_back({playhead_, blendSeconds});
  }
  clip_ = data_->FindClip(clip);
  playhead_ = Playhead(clip_->name, clip_->duration, clip_->events, loops);
  playhead_.timeScale = clipTimeScale;
  isPoseStale_ = true;
}

void Rig::Seek(float seconds) {
  playhead_.Seek(seconds);
  leaving_.clear();
  blendLeft_ = 0;
  isPoseStale_ = true;
}

void Rig::OnAnimate() {
  const float seconds = FrameSeconds(clock) * timeScale;
  if (seconds <= 0) return;
  blendLeft_ -= seconds;
  isPoseStale_ = true;

  std::vector<ClipNotice> notices;
  for (auto& [playhead, secondsLeft] : leaving_) {
    // Goes no further than the blend's end: with 0.05 s left, a step of 0.1 s moves the old clip
    // by 0.05 s.
    playhead.Advance(std::fmin(seconds, secondsLeft), notices);
    secondsLeft -= seconds;
  }
  std::erase_if(leaving_, [](const Leaving& old) { return old.secondsLeft <= 0; });
  // Comes before the current playhead adds its notices, so only the round ends of clips that are
  // blending out are dropped.
  std::erase_if(notices, [](const ClipNotice& notice) { return notice.event.empty(); });
  playhead_.Advance(seconds, notices);

  // Only now, because a listener usually plays another clip.
  for (const auto& [clip, event] : notices)
    event.empty() ? onComplete.Emit(clip) : onEvent.Emit(event);
}

const Pose& Rig::CurrentPose() const {
  if (std::exchange(isPoseStale_, false) && clip_) {
    pose_->Sample(*clip_, playhead_.Time());
    // The old pose's weight falls from 1 to 0: with half of the blend left, `InQuad` gives it
    // 0.25.
    if (blendLeft_ > 0)
      pose_->BlendTowards(*blendFrom_, Eased(Ease::InQuad, blendLeft_ / blendSeconds));
    pose_->Solve();
  }
  return *pose_;
}

Vec2 Rig::BonePosition(std::string_view bone) const {
  const int index = data_ ? data_->FindBone(bone) : -1;
  if (index < 0) {
    LogError("The rig \"{}\" has no bone \"{}\"", name_.name, bone);
    return Object().Position();
  }
  return Object().ToWorld().Point(CurrentPose().Joint(index) * SurroundOf(Object()).PixelSize());
}

void Rig::Draw(Painter& painter) const {
  for (int part = 0; part < std::ssize(sprites_); ++part) {
    const Pose& pose = CurrentPose();
    const Color tint = pose.PartColor(part);
    if (!sprites_[part] || tint.a <= 0) continue;
    painter.DrawSprite(*sprites_[part], pose.BoneTransform(data_->parts[part].bone), tint);
  }
}

Box Rig::Bounds() const { return data_ ? BoundsOf(CurrentPose()) : Box{}; }

Box Rig::BoundsOf(const Pose& pose) const {
  std::optional<Box> bounds;
  for (int part = 0; part < std::ssize(sprites_); ++part) {
    // The same parts are left out as in `Draw`, so the bounds fit what is seen.
    if (!sprites_[part] || pose.PartColor(part).a <= 0) continue;
    const Box box = pose.BoneTransform(data_->parts[part].bone).Bounds(sprites_[part]->box);
    bounds = bounds ? Union(*bounds, box) : box;
  }
  return bounds.value_or(Box{});
}

}  // namespace mirt
