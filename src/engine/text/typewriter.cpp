/*
 * Reveals a label's text over real time in two ways: a routine raises the number of visible
 * characters one by one, and a component moves an arriving and a departing edge along the text.
 * ShowText and StartDisappearing set where the edges end, OnAnimate moves them and Apply hands
 * both to the label.
 */
#include "engine/text/typewriter.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace mirt {
namespace {

constexpr float kCharactersInMotion = 6;

}  // namespace

Routine TypeText(Handle<Text> text, std::string sentence, float secondsPerCharacter,
                 Callback<int> onCharacter) {
  if (!text) co_return;
  text->SetText(std::move(sentence));
  const int count = text->CharacterCount();
  // The handle is asked again after each wait, because the text can be destroyed meanwhile.
  for (int index = 0; index < count && text; ++index) {
    text->SetVisibleCharacters(index + 1);
    onCharacter(index);
    co_await RealSeconds(secondsPerCharacter);
  }
  if (text) text->SetVisibleCharacters(Text::kAllCharacters);
}

void Typewriter::ShowText(std::string text) {
  Text& label = Object().GetOrAdd<Text>();
  label.SetText(std::move(text));
  arrival_ = {.end = label.CharacterCount() + kCharactersInMotion};
  departure_ = {};
  Apply();
}

void Typewriter::StartDisappearing() {
  departure_.end = Object().GetOrAdd<Text>().CharacterCount() + kCharactersInMotion;
  // The end is 0 only if ShowText never ran. The text then counts as fully arrived, so IsTyping
  // stays false.
  if (arrival_.end == 0) arrival_ = {departure_.end, departure_.end};
}

void Typewriter::OnAnimate() {
  if (!IsTyping() && !IsDisappearing()) return;
  for (Sweep* sweep : {&arrival_, &departure_}) {
    // At 40 a second and 1.5 seconds, an end beyond 60 raises the speed: 120 moves at 80.
    const float speed = std::max(charactersPerSecond, sweep->end / longestSweepSeconds);
    sweep->at = std::min(sweep->at + speed * RealFrameSeconds(), sweep->end);
  }
  Apply();
}

void Typewriter::Apply() {
  Object().GetOrAdd<Text>().reveal = {departure_.at, arrival_.at, kCharactersInMotion};
}

}  // namespace mirt
