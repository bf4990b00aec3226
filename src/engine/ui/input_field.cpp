/*
 * Builds a clipped line of text, a placeholder and a caret under its object, and edits the line
 * from the keyboard signals. The handle to the focused field is shared by all fields, so at most
 * one has the focus; the others drop what they hear. Typing and Backspace both go through SetText,
 * and OnLateFrame places the line and the caret from the result.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input/keys.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/time/clock.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/place.h"

namespace mirt::ui {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;
constexpr float kPlaceholderAlpha = 0.45f;

Handle<InputField> focused;

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

}  // namespace

void InputField::OnAttach() {
  const TextStyle style = style_.Aligned(Align::Left).OnOneLine().Plain();
  SceneObject& window = Object().AddChild("Window", Inset(margin_, 0, margin_, 0));
  window.Add<Clip>();
  placeholder_ = window.AddChild("Placeholder", Fill()).Add<Text>("", style);
  placeholder_->color.a = kPlaceholderAlpha;
  // Without a rectangle the line grows instead of shrinking its letters.
  line_ = window.AddChild("Text").Add<Text>("", style);
  caret_ = window.AddChild("Caret", Centre().Sized(kCaretWidth, style.size * 1.15f));
  caret_->Add<Image>(style.color);

  TextTyped().Connect(*this, &InputField::Type);
  KeyStruck().Connect(*this, &InputField::Strike);
}

const std::string& InputField::GetText() const { return line_->GetText(); }

void InputField::SetText(std::string_view text) {
  std::string line(text);
  // Working on bytes keeps UTF-8 whole, as multi-byte characters have only bytes from 0x80 up.
  // Control bytes go first so that they don't count towards the limit.
  std::erase_if(line, IsControl);
  line_->SetText(utf8::FirstCharacters(line, characterLimit));
  blinkStart_ = RealTime();
}

void InputField::Focus() {
  focused = this;
  blinkStart_ = RealTime();
  SetTyping(true);
}

void InputField::Blur() {
  // Focus may have passed to another field, whose typing must then stay on.
  if (!IsFocused()) return;
  focused = nullptr;
  SetTyping(false);
}

bool InputField::IsFocused() const { return focused == this; }

bool InputField::IsListening() const {
  return IsFocused() && IsRunning() && SurroundOf(Object()).isInteractable;
}

void InputField::Type(std::string_view typed) {
  if (IsListening()) SetText(GetText() + std::string(typed));
}

void InputField::Strike(std::string_view key) {
  if (!IsListening()) return;
  if (key == "Backspace") SetText(utf8::WithoutLastCharacter(GetText()));
  if (key == "Return" || key == "Keypad Enter") submitted.Emit();
}

void InputField::OnLateFrame() {
  const Box window = caret_->Parent()->GetRect().LocalBox();
  // In a window from -100 to 100, a width of 250 gives an end of 96: the line stands at -154 and
  // the caret at 98, just inside the edge.
  const float width = GetText().empty() ? 0 : line_->Caret().Centre().x;
  // A line that is too long slides left, so that its end stays in view.
  const float end = std::min(window.min.x + width, window.max.x - kCaretWidth);
  line_->Object().SetLocalPosition({end - width, 0});
  caret_->SetLocalPosition({end + kCaretWidth / 2, 0});
  caret_->SetActive(IsFocused() &&
                    std::fmod(RealTime() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2);
  placeholder_->Object().SetActive(GetText().empty());
}

}  // namespace mirt::ui
