/*
 * Puts short-lived effects and words into the world, directly under the scene root, so they do not
 * depend on the object that caused them. Each object removes itself when its particles or its clip
 * are done.
 */
#include "arcade/effects.h"

#include "core/resources/sorting_layers.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "kit/style.h"

namespace mirt::arcade {

void ShowEffect(EffectName effect, Vec2 position) {
  SceneObject& object = SceneRoot().AddChild("Effect");
  object.SetPosition(position);
  object.Add<Particles>(
      effect, ParticlesOptions{.sorting = {SortingLayer::Effects}, .destroysObject = true});
}

// The returned object lives only until its clip completes, so a caller may adjust it at once but
// must not keep the reference.
SceneObject& ShowBonusText(std::string text, Vec2 position) {
  SceneObject& object = SceneRoot().AddChild("BonusText");
  object.SetPosition(position);
  auto& label = object.AddChild("Text").Add<Text>(std::move(text),
                                                  kit::kTitleText.Sized(56).Colored(kit::kGold));
  label.sorting = {SortingLayer::Effects, 1};
  // The handler ignores the clip's name: whichever clip completes on this player destroys the
  // object.
  object.Add<ClipPlayer>("arcade"_clips, "bonus")
      .onComplete.Connect(object, [&object](std::string_view) { object.Destroy(); });
  return object;
}

}  // namespace mirt::arcade
