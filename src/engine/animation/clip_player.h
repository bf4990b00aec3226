#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/playhead.h"
#include "engine/assets/clip_set.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace mirt {

class Drawable;

namespace ui {
class Group;
}

// Plays keyed clips on its object and those below it. A clip owns what it moves for as long as it
// plays, so let it move a child when the code moves the object.
class ClipPlayer : public Component {
 public:
  // With `firstClip` it plays that clip whenever it is enabled.
  explicit ClipPlayer(ClipsName clips, std::string_view firstClip = {});
  explicit ClipPlayer(const ClipSet& clips) : clips_(&clips) {}

  // Undoes what the last clip did and shows this one's first instant. Its file says whether it
  // loops, is followed by another, or holds its end.
  void Play(std::string_view clip);
  // Undoes what the last clip did.
  void Stop();
  // Jumps within the clip, with no event or completion.
  void Seek(float seconds);

  std::string_view Clip() const { return playhead_.Clip(); }
  bool IsPlaying() const { return clip_ && !playhead_.IsFinished(); }

  float timeScale = 1;
  Clock clock = Clock::Game;

  Signal<std::string_view> onEvent;
  // With the clip's name, at the end of every round.
  Signal<std::string_view> onComplete;

 private:
  // An object that the clip moves, and how the clip found it.
  struct Target {
    const ObjectTracks* tracks;
    Handle<SceneObject> object;
    Handle<Drawable> drawable;
    Handle<ui::Group> group;  // Takes the alpha when there is one.
    float pixelSize;
    Vec2 position;
    float rotation;
    Vec2 scale;
    Color color;

    void Set(Vec2 move, float degrees, Vec2 stretch, Color tint) const;
  };

  void OnEnable() override;
  void OnAnimate() override;
  void Bind(const ObjectTracks& tracks);
  void Apply() const;

  const ClipSet* clips_;
  std::string_view firstClip_;
  const ObjectClip* clip_ = nullptr;
  Playhead playhead_;
  std::vector<Target> targets_;
};

}  // namespace mirt
