#include "screens/results/popup_level_up.h"

#include "core/resources/effects.h"
#include "core/state/gb.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/group.h"
#include "screens/hud/ornaments.h"

namespace mirt {

// The level is read at once: another may follow in the same frame.
void PopupLevelUp::OnCreate() {
  textLevel->SetText(std::to_string(GB.level));
  StartRoutine(Celebrate());
}

Routine PopupLevelUp::Celebrate() {
  goImageLevel->SetScale(0);
  goTextLevelUp->SetScale(0);
  tween::Fade(*cgBgDarkThin, 1, 0.5f);
  co_await Seconds(0.3f);
  PopIn(*goTextLevelUp, 0.4f);
  co_await Seconds(0.4f);

  AddBurst(*goContainerVfx, ManagerResource::vfxBurstRainbow);
  tween::Scale(*goImageLevel, 1.5f, 0.4f).Curve(Ease::OutBack);
  tween::Scale(*goImageLevel, 1, 0.4f).Delay(0.3f).Curve(Ease::InOutCubic);
  co_await RealSeconds(2.5f);

  vfxBg->Stop();
  tween::Fade(*cgParent, 0, 1.5f).Then(*this, [this] { Object().Destroy(); });
}

}  // namespace mirt
