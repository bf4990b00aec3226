#include "screens/results/popup_level_up.h"

#include <algorithm>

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
  // On top of another it adds only its medal, or each would darken the one before.
  const auto popups = Object().Parent()->GetAllBelow<PopupLevelUp>();
  const bool isFirst = std::ranges::none_of(popups, &PopupLevelUp::isCelebrating_);
  cgBgDarkThin->Object().SetActive(isFirst);
  StartRoutine(Celebrate());
}

Routine PopupLevelUp::Celebrate() {
  isCelebrating_ = true;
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

  isCelebrating_ = false;
  vfxBg->Stop();
  tween::Fade(*cgParent, 0, 1.5f).Then(*this, [this] { Object().Destroy(); });
}

}  // namespace mirt
