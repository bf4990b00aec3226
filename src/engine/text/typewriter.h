#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

class Text;

// Types a sentence, a whole character at a time, on real time. The lines are those of the complete
// sentence, so no word jumps while it is typed. `onCharacter` gets each index as it appears, and
// the routine ends one pause after the last. Stopping it leaves the sentence unfinished.
Routine TypeText(Handle<Text> text, std::string sentence, float secondsPerCharacter,
                 Callback<int> onCharacter = {});

// Makes the letters of its object's `Text` spring up one after another, and later shrink away in
// the same order, on real time.
class Typewriter : public Component {
 public:
  void ShowText(std::string text);
  void StartDisappearing();
  bool IsTyping() const { return arrival_.IsUnderWay(); }
  bool IsDisappearing() const { return departure_.IsUnderWay(); }

  void OnAnimate() override;

  float charactersPerSecond = 40;
  // A long text goes faster, so that neither sweep lasts longer than this.
  float longestSweepSeconds = 1.5f;

 private:
  // An edge that travels along the text, in characters.
  struct Sweep {
    bool IsUnderWay() const { return at < end; }

    float at = 0;
    float end = 0;
  };

  void Apply();

  Sweep arrival_;
  Sweep departure_;
};

}  // namespace mirt
