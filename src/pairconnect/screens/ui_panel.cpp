/*
 * Shows and hides a panel, at once or by fading a dim while the content scales. SetVisible ignores
 * a repeated request, cancels the running tweens and hands over to Arrive or Leave.
 * BuildDimmedPanel makes the root inactive, which matches the initial `isVisible_`.
 */
#include "pairconnect/screens/ui_panel.h"

#include <utility>

#include "kit/kit.h"

namespace mirt::pairconnect {
namespace {

constexpr float kDimAlpha = 0.85f;
constexpr float kDimSeconds = 0.4f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.3f;

}  // namespace

void UIPanel::SetVisible(bool isVisible) {
  if (!content) return Object().SetActive(isVisible);
  if (std::exchange(isVisible_, isVisible) == isVisible) return;

  // Otherwise a leave still under way could deactivate a panel that has just been shown again.
  tween::Cancel(dim->Object());
  tween::Cancel(*content);
  // Input stops when leaving starts, although the object stays active until the fade ends.
  Object().GetOrAdd<ui::Group>().isInteractable = isVisible;
  isVisible ? Arrive() : Leave();
}

void UIPanel::Arrive() {
  Object().SetActive(true);
  dim->alpha = 0;
  content->SetScale(0);
  tween::Fade(*dim, kDimAlpha, kDimSeconds).InRealTime();
  tween::Scale(*content, 1, kGrowSeconds).Curve(Ease::OutBack).InRealTime();
}

void UIPanel::Leave() {
  tween::Scale(*content, 0, kLeaveSeconds).InRealTime();
  tween::Fade(*dim, 0, kLeaveSeconds).InRealTime().Then(*this, [this] {
    Object().SetActive(false);
  });
}

UIPanel& BuildDimmedPanel(SceneObject& parent, std::string name, const Placement& place) {
  SceneObject& root = parent.AddChild(std::move(name), ui::Fill());
  root.SetActive(false);
  root.Add<ui::Blocker>();
  auto& panel = root.Add<UIPanel>();
  panel.dim = root.AddChild("Dim", ui::Fill()).Add<ui::Group>();
  panel.dim->Object().Add<ui::Image>(kit::kDeepSea);
  panel.content = kit::Panel(root, "Panel", place);
  return panel;
}

}  // namespace mirt::pairconnect
