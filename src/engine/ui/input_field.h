#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace mirt {
class Text;
}

namespace mirt::ui {

// One line of plain text that the player types, in its object's rectangle.
class InputField : public Component, public PointerReceiver {
 public:
  // The text stays `margin` away from the left and right edges.
  explicit InputField(const TextStyle& style = {}, float margin = 0)
      : style_(style), margin_(margin) {}

  const std::string& GetText() const;
  // Cut to `characterLimit`, and without control characters.
  void SetText(std::string_view text);
  // Shows while the field is empty.
  Text& Placeholder() const { return *placeholder_; }

  // Takes the keyboard, as a press on the field does.
  void Focus();
  void Blur();
  bool IsFocused() const;

  void OnLateFrame() override;

  int characterLimit = 40;
  Signal<> submitted;  // By the return key.

 private:
  void OnAttach() override;
  void OnDisable() override { Blur(); }
  void OnDestroy() override { Blur(); }
  void OnPointerDown(const PointerEvent&) override { Focus(); }
  bool IsListening() const;
  void Type(std::string_view typed);
  void Strike(std::string_view key);

  TextStyle style_;
  float margin_;
  Handle<Text> line_;
  Handle<Text> placeholder_;
  Handle<SceneObject> caret_;
  double blinkStart_ = 0;
};

}  // namespace mirt::ui
