#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {
class Rig;
}

namespace mirt::match3 {

// The guide beside the board, who cheers and sighs with the player.
class CharacterAnim : public Component {
 public:
  explicit CharacterAnim(Rig& rig) : rig_(rig) {}

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void Cheer();

  Handle<Rig> rig_;
};

// She stands on the place, 480 x 640 at a scale of 1.
Rig& AddMascot(SceneObject& parent, const Placement& place, float scale, std::string_view clip);

}  // namespace mirt::match3
