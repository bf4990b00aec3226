#pragma once

#include <utility>

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mirt::ui {

// Swallows the presses on its object's rectangle.
class Blocker : public Component, public PointerReceiver {};

// Makes its object's rectangle pressable. It has no look of its own.
class Button : public Component, public PointerReceiver {
 public:
  // A button has one action: a second call replaces the first.
  template <class Owner, class Function>
  Button& OnPress(Owner& owner, Function function) {
    return OnPress(Action(owner, std::move(function)));
  }
  Button& OnPress(Action action);
  // The back key presses the topmost such button that a finger could reach.
  Button& OnBackKey(bool answers = true);
  bool AnswersBackKey() const { return answersBackKey_; }

  // One that is not interactable still stops a press, but does nothing.
  void SetInteractable(bool isInteractable);
  bool IsInteractable() const { return isInteractable_; }
  bool IsDown() const { return isDown_; }
  // Does what a tap does.
  void Press();

  Signal<> wentDown;
  Signal<> wentUp;   // Follows every down, also when no press comes of it.
  Signal<> pressed;  // After the action.
  Signal<> interactableChanged;

 protected:
  virtual void Act() { action_(); }

 private:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnClick(const PointerEvent&) override { Press(); }
  void OnDisable() override { Release(); }
  void Release();

  Action action_;
  bool isInteractable_ = true;
  bool isDown_ = false;
  bool answersBackKey_ = false;
};

// Driven by the frame loop, when the back key goes down.
void PressBackButton();

}  // namespace mirt::ui
