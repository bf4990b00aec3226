#pragma once

#include <string_view>

#include "engine/base/signal.h"

namespace mirt {

// Keys go by their SDL names: "Escape", "Left", "W", "Space", "Return", "Backspace".
inline constexpr std::string_view kBackKey = "Escape";

bool IsKeyDown(std::string_view key);
// In this frame. Repeats of a held key do not count.
bool WasKeyPressed(std::string_view key);

// For text fields: every key stroke, repeats included, and the typed text as UTF-8.
Signal<std::string_view>& KeyStruck();
Signal<std::string_view>& TextTyped();

// While a text field has the keyboard, the window asks the system for typed text.
void SetTyping(bool isTyping);
bool IsTyping();

}  // namespace mirt
