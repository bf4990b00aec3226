#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/playhead.h"
#include "engine/assets/pose.h"
#include "engine/base/signal.h"
#include "engine/render/drawable.h"

namespace mirt {

struct SpriteData;

// A cut-out character that plays one clip at a time, blending from the one before. The sign of its
// object's x scale is its facing, so colliders below that object turn with it.
class Rig : public Drawable {
 public:
  // With `firstClip` it loops that clip from the start.
  explicit Rig(RigName name = {}, std::string_view firstClip = {});

  // Another character, at rest. Listeners stay.
  void SetRig(RigName name);
  RigName Name() const { return name_; }
  bool HasClip(std::string_view clip) const;

  // Both start the clip from its beginning. One that is played once holds its last pose.
  void Loop(std::string_view clip, float clipTimeScale = 1) { Play(clip, true, clipTimeScale); }
  void PlayOnce(std::string_view clip, float clipTimeScale = 1) {
    Play(clip, false, clipTimeScale);
  }
  void Play(std::string_view clip, bool loops, float clipTimeScale = 1);
  // Jumps within the clip, with no blend, event or completion.
  void Seek(float seconds);

  // Empty when nothing was played.
  std::string_view Clip() const { return playhead_.Clip(); }
  float ClipTime() const { return playhead_.Time(); }
  bool IsFinished() const { return playhead_.IsFinished(); }

  // Where a bone's joint is now, in the world.
  Vec2 BonePosition(std::string_view bone) const;

  void Draw(Painter& painter) const override;
  // Those of the pose that it has now.
  Box Bounds() const override;
  Box RestBounds() const { return restBounds_; }

  // Multiplies the time scale of every clip.
  float timeScale = 1;
  float blendSeconds = 0.15f;
  Clock clock = Clock::Game;

  // With the event's name. The events of a clip that is blending out come too.
  Signal<std::string_view> onEvent;
  // With the clip's name, at the end of every round.
  Signal<std::string_view> onComplete;

 private:
  struct Leaving {
    Playhead playhead;
    float secondsLeft;
  };

  void OnAnimate() override;
  const Pose& CurrentPose() const;
  Box BoundsOf(const Pose& pose) const;

  RigName name_;
  const RigData* data_ = nullptr;
  std::vector<const SpriteData*> sprites_;  // Of each part.
  Box restBounds_;

  const RigClip* clip_ = nullptr;
  Playhead playhead_;
  std::vector<Leaving> leaving_;
  std::optional<Pose> blendFrom_;
  float blendLeft_ = 0;

  // Worked out on demand, so that a rig that nobody looks at costs next to nothing.
  mutable std::optional<Pose> pose_;
  mutable bool isPoseStale_ = true;
};

}  // namespace mirt
