#pragma once

#include <algorithm>
#include <string_view>

#include "core/scenes/stage.h"
#include "core/ui/placing.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "support/profile_test.h"

namespace mirt {

// A new player's profile, working services and a scene with nothing but its stage.
class StageTest : public ProfileTest {
 protected:
  StageTest() {
    engine.frameBegins.Connect([] { platform::Services().Poll(); });
    BuildStage(SceneRoot());
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(1.0f / 60);
  }
  void RunFor(float seconds) { Step(RoundToInt(seconds * 60)); }

  static SceneObject* Find(std::string_view path) { return UtilsMirt::ParentOrCanvas().Find(path); }
  static Component& MakeOwner() { return SceneRoot().AddChild("Owner").Add<Component>(); }
  static auto TimesPlayed(Sound sound) {
    return std::ranges::count(PlayedSounds(), sound, &PlayedSound::sound);
  }

  // On the middle of that piece of the canvas, whatever covers it.
  void Tap(std::string_view path) {
    ASSERT_TRUE(Find(path)) << path;
    const Vec2 pixel = Find(path)->GetRect().WorldBox().Centre();
    input::PointerDown(pixel);
    Step();
    input::PointerUp(pixel);
    Step();
  }

  Engine engine{{}};
};

}  // namespace mirt
