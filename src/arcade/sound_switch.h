#pragma once

#include "engine/scene/component.h"

namespace mirt {
class Drawable;
}

namespace mirt::arcade {

// Silences an arcade scene for as long as it lasts. The main settings know nothing of it.
class SoundSwitch : public Component {
 public:
  void ToggleSound();

  Handle<Drawable> icon;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Apply() const;

  bool isOn_ = true;
};

}  // namespace mirt::arcade
