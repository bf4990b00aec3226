/*
 * Turns pointer events into a button's signals and its action, and lets the back key press the
 * topmost button that answers it. A press goes through Press whether it comes from a click, the
 * back key or code, so the check for being interactable sits there.
 */
#include "engine/ui/button.h"

#include "engine/input/hit_test.h"
#include "engine/scene/scene_object.h"

namespace mirt::ui {
namespace {

bool IsReachable(SceneObject& object, const Surround& surround) {
  const Vec2 centre = surround.PixelsToScreen(object).Point(object.GetRect().LocalBox().Centre());
  const std::vector<PointerHit> hits = HitTest(centre);
  return !hits.empty() && hits.front().object == &object && hits.front().isInteractable;
}

}  // namespace

Button& Button::OnPress(Action action) {
  action_ = std::move(action);
  return *this;
}

Button& Button::OnBackKey(bool answers) {
  answersBackKey_ = answers;
  return *this;
}

void Button::SetInteractable(bool isInteractable) {
  // Setting the same value again emits nothing.
  if (std::exchange(isInteractable_, isInteractable) == isInteractable) return;
  // A button held down goes up first, so listeners get wentUp before interactableChanged.
  Release();
  interactableChanged.Emit();
}

void Button::Press() {
  if (!isInteractable_) return;
  Act();
  pressed.Emit();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (isInteractable_ && !std::exchange(isDown_, true)) wentDown.Emit();
}

void Button::Release() {
  // Pointer up, disabling and SetInteractable can all come here after one down, but only the first
  // emits.
  if (std::exchange(isDown_, false)) wentUp.Emit();
}

void PressBackButton() {
  Button* topmost = nullptr;
  DrawKey topmostKey;
  WalkActive([&](SceneObject& object, const Surround& surround) {
    auto* button = object.Get<Button>();
    if (!button || !button->AnswersBackKey() || !button->IsInteractable()) return;
    const DrawKey key = surround.KeyOf(object, {});
    // On equal keys the later one in the walk wins.
    if ((topmost && key < topmostKey) || !IsReachable(object, surround)) return;
    topmost = button;
    topmostKey = key;
  });
  // Pressed only after the walk, because the action may change the tree.
  if (topmost) topmost->Press();
}

}  // namespace mirt::ui
