#pragma once

#include "engine/scene/rect.h"
#include "pairconnect/scene_singleton.h"

namespace mirt::pairconnect {

enum class Audible { Music, Effects, Both };

// The mini-game's own tune and sound switches. They hold only while its scene does, and leave the
// player's volumes alone.
class AudioManager : public SceneSingleton<AudioManager> {
 public:
  static bool IsMute(Audible what);
  void Toggle(Audible what);

  Signal<> changed;

 private:
  void OnStart() override;
  void OnDestroy() override;

  double nextButtonSound_ = 0;
};

// A round button that switches it off and on.
void BuildSoundSwitch(SceneObject& parent, const Placement& place, Audible what);

}  // namespace mirt::pairconnect
