/*
 * Hides a change of scene behind a rising tide. `LoadScene` blocks input, raises the cover and
 * delays the real load until the transition's time is over; the signal that the old scene is
 * unloaded then calls `Uncover`, which lets the tide ebb. `isLeaving_` is set by the first and
 * cleared by the second.
 */
#include "core/scenes/scene_transitor.h"

#include "core/state/cs_services.h"
#include "core/utils/delay.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "kit/bars.h"

namespace mirt {
namespace {

// At the usual time of about 0.667 s the tide rises for 0.533 s and covers the screen for the
// remaining 0.133 s.
constexpr float kRisingShare = 0.8f;  // Of the transition's time; the rest holds the cover.
constexpr float kEbbSeconds = 0.5f;
constexpr float kWaveRoll = 240;  // How far the crest travels sideways.

}  // namespace

SceneTransitor& SceneTransitor::Instance() {
  static Handle<SceneTransitor> instance;
  if (!instance) instance = Instantiate(BuildSceneTransitor, LastingRoot());
  return *instance;
}

void SceneTransitor::OnAttach() { SceneUnloaded().Connect(*this, &SceneTransitor::Uncover); }

void SceneTransitor::LoadScene(std::string_view sceneName, Action actionBeforeLoadingScene) {
  if (std::exchange(isLeaving_, true)) return;
  goBlocker->SetActive(true);
  goTide->SetActive(true);
  textGameName->SetText(CS::APP_NAME);
  slider->SetFraction(0);
  MoveTide(1, transitionTime * kRisingShare).Curve(Ease::OutSine);
  tween::Value(*this, 0, 1, transitionTime, [this](float done) {
    slider->SetFraction(done);
  }).InRealTime();

  std::string name(sceneName);  // The action may change what the view looks at.
  actionBeforeLoadingScene();
  DoDelay(*this, transitionTime, [name = std::move(name)] { mirt::LoadScene(name); });
}

void SceneTransitor::Uncover() {
  // Reset before the check, so that a scene's own time ends with it even when it was unloaded
  // without this transition.
  transitionTime = kUsualTime;
  if (!std::exchange(isLeaving_, false)) return;
  StopRoutines();
  goBlocker->SetActive(false);
  MoveTide(0, kEbbSeconds).Curve(Ease::InSine).Then(*this, [this] { goTide->SetActive(false); });
}

Tween SceneTransitor::MoveTide(float to, float seconds) {
  // A tide still ebbing is stopped and the new movement starts from its present level, so it does
  // not jump.
  moving_.Cancel();
  ShowTide(level_);
  moving_ = tween::Value(*this, level_, to, seconds, [this](float level) { ShowTide(level); });
  return moving_.InRealTime();
}

void SceneTransitor::ShowTide(float level) {
  level_ = level;
  Rect& wave = goWave->GetRect();
  // Level 0 puts the tide one canvas height plus one wave height down, which hides the crest too;
  // level 1 puts it at 0. Meanwhile the crest moves from -120 to 120 sideways.
  goTide->GetRect().SetAnchoredPosition({0, (level - 1) * (CanvasSize().y + wave.Size().y)});
  wave.SetAnchoredPosition({(level - 0.5f) * kWaveRoll, wave.AnchoredPosition().y});
}

}  // namespace mirt
