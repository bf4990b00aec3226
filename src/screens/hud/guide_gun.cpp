/*
 * Shows the hints around the gun and the toolbar. A slot hint points at one slot and goes after a
 * time or when its slot is named to HideGuideChest. The gun lesson is a routine that shows its
 * hints in turn, and StartGuide, ShowGuideTapAnywhere and HideGuideDisableGun are its beginning,
 * middle and end. ScaleIn and ScaleOut first cancel what still runs on a hint.
 */
#include "screens/hud/guide_gun.h"

#include "core/localization/terms.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/group.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/live_run.h"
#include "screens/hud/ornaments.h"

namespace mirt {
namespace {

constexpr float kAnimSeconds = 0.35f;
constexpr float kTapHintSeconds = 4;
constexpr float kShootingSeconds = 3.5f;

void ScaleIn(SceneObject& hint) {
  // A shrink still under way would switch the hint off at its end, just after it was shown again.
  tween::Cancel(hint);
  PopIn(hint, kAnimSeconds);
}

// A hint taken away before it has grown to its size goes at once: shrinking back from there, it
// would only flash by, too small to read.
void ScaleOut(SceneObject& hint) {
  tween::Cancel(hint);
  if (hint.Scale().x < 1) {
    hint.SetActive(false);
    return;
  }
  tween::Scale(hint, 0, kAnimSeconds).Curve(Ease::InBack).Then(hint, [&hint] {
    hint.SetActive(false);
  });
}

}  // namespace

void GuideGun::ShowGuideChest(bool isUpsideDown, std::string text, int indexSlot, float timer) {
  indexSlotCurrent = indexSlot;
  textGuideChest->SetText(std::move(text));
  PointAt(ManagerGame::instance->Slot(static_cast<E_ButtonToolBarId>(indexSlot)).Object(),
          isUpsideDown);
  ScaleIn(*goGuideChest);
  // The old timer hides whichever slot is current when it fires, so left running it would take the
  // new hint away early.
  slotTimer_.Stop();
  slotTimer_ = StartRoutine(HideSlotHintAfter(timer));
}

Routine GuideGun::HideSlotHintAfter(float seconds) {
  co_await PlaySeconds(seconds);
  HideGuideChest(indexSlotCurrent);
}

void GuideGun::HideGuideChest(int indexSlot) {
  // A call for another slot changes nothing: naming slot 2 leaves a hint on slot 3 up.
  if (indexSlot != indexSlotCurrent) return;
  indexSlotCurrent = -1;
  slotTimer_.Stop();
  ScaleOut(*goGuideChest);
}

// No hint shows through a result screen, but a revived run gets its lesson back.
void GuideGun::OnLateFrame() { cgHints->alpha = LiveRun().isFinished ? 0 : 1; }

void GuideGun::StartGuide() { ShowGunHint(ScriptLocalization::aEnable_gun_now()); }

void GuideGun::ShowGunHint(std::string text) {
  textGuideEnableDisableGun->SetText(std::move(text));
  ScaleIn(*goGuideEnableGun);
}

void GuideGun::ShowGuideTapAnywhere() {
  // Starting over drops the earlier lesson, so two don't switch the same hints.
  lesson_.Stop();
  lesson_ = StartRoutine(TeachShooting());
}

Routine GuideGun::TeachShooting() {
  ScaleOut(*goGuideEnableGun);
  // Waits as long as the first hint takes to shrink, so that the two don't overlap.
  co_await Seconds(kAnimSeconds);
  ScaleIn(*goGuideTapAnywhere);
  co_await PlaySeconds(kTapHintSeconds);
  ScaleOut(*goGuideTapAnywhere);
  co_await PlaySeconds(kShootingSeconds);
  // Uses the first hint's object again with a new text, after waits of 0.35 + 4 + 3.5 = 7.85
  // seconds.
  ShowGunHint(ScriptLocalization::aGuide_Gun_Disable());
}

void GuideGun::HideGuideDisableGun() {
  // Stopped first, or the lesson would bring up its next hint after these have gone.
  lesson_.Stop();
  for (SceneObject* hint : {goGuideEnableGun.Get(), goGuideTapAnywhere.Get()}) {
    if (hint->IsActiveSelf()) ScaleOut(*hint);
  }
}

}  // namespace mirt
