#pragma once

#include "core/state/object_ids.h"
#include "engine/assets/asset_name.h"
#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

namespace ui {
class Image;
}

// The gun's switch. A press calls the level driver's `ActionButtonGun`; the picture follows the
// run's gun by itself.
class ButtonGun : public Component {
 public:
  // Switches its object on with a flourish.
  void Reveal();
  void ShowState(bool isOn);

  Handle<SceneObject> goImageEnable;
  Handle<SceneObject> goImageDisable;
  Handle<ui::Image> imageGun;

  void OnLateFrame() override;
  void Action();

 private:
  E_GunId shownGun_{};
};

Sprite SpriteOfGun(E_GunId gun);

ButtonGun& BuildButtonGun(SceneObject& parent, const Placement& place);

}  // namespace mirt
