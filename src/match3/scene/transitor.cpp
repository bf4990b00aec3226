#include "match3/scene/transitor.h"

#include "core/resources/sorting_layers.h"
#include "core/ui/placing.h"
#include "engine/animation/rig.h"
#include "engine/animation/tween.h"
#include "kit/kit.h"

namespace mirt::match3 {
namespace {

constexpr float kInSeconds = 0.35f;
constexpr float kOutSeconds = 0.95f;

// Only while it fades in or covers the screen.
Handle<ui::Group> cgTransitor;

ui::Group& BuildTransitor(SceneObject& canvas) {
  // On a canvas of its own, to stay above the popups that open beneath it.
  SceneObject& root = kit::Screen(*canvas.Parent(), "Transitor", {SortingLayer::UI, 100});
  root.Add<ui::Blocker>();
  kit::Backdrop(root, "match3back/Backdrop"_sprite);
  SceneObject& walker = root.AddChild("Walker", ui::Centre(0, -90));
  walker.SetScale(1.5f);
  walker.Add<Rig>("match3/Walker"_rig, "walk").clock = Clock::Real;
  return root.Add<ui::Group>();
}

}  // namespace

void Transitor::FadeIn(Action onCovered) {
  if (cgTransitor) return;
  cgTransitor = UtilsMirt::ShowPopupTemplate(BuildTransitor);
  cgTransitor->alpha = 0;
  tween::Fade(*cgTransitor, 1, kInSeconds).InRealTime().Then(std::move(onCovered));
}

void Transitor::FadeOut() {
  ui::Group& cover = cgTransitor ? *cgTransitor : UtilsMirt::ShowPopupTemplate(BuildTransitor);
  cgTransitor = nullptr;
  cover.takesPointer = false;
  tween::Fade(cover, 0, kOutSeconds)
      .Curve(Ease::InSine)
      .InRealTime()
      .Then(cover.Object(), &SceneObject::Destroy);
}

}  // namespace mirt::match3
