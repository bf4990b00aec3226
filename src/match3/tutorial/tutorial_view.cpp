/*
 * Builds the tutorial's two hidden layers, a shade and the lesson above it, and hands their parts
 * to TutorialManager, which shows, moves and fades them. Each layer has its own canvas, so that
 * board pieces can be sorted in between.
 */
#include "core/resources/sorting_layers.h"
#include "core/resources/sprites.h"
#include "engine/animation/rig.h"
#include "engine/render/sprite_view.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "match3/hud/mascot.h"
#include "match3/tutorial/tutorial_manager.h"

namespace mirt::match3 {
namespace {

// The lifted pieces are drawn between these two.
constexpr Sorting kDimSorting{SortingLayer::UI, 4};
constexpr Sorting kLessonSorting{SortingLayer::UI, 20};

ui::Group& AddLayer(SceneObject& parent, std::string name, Sorting sorting) {
  SceneObject& layer = parent.AddChild(std::move(name));
  // Stays off until Show turns it on; DisableTutorial turns it off again after the fade.
  layer.SetActive(false);
  layer.Add<Canvas>(Canvas::Mode::Camera, sorting);
  return layer.Add<ui::Group>();
}

}  // namespace

TutorialManager& BuildTutorial(SceneObject& parent) {
  auto& manager = parent.AddChild("TutorialManager").Add<TutorialManager>();
  manager.cgBg = AddLayer(manager.Object(), "Dim", kDimSorting);
  manager.cgBg->Object().AddChild("Shade", ui::Fill()).Add<ui::Image>(kit::kDeepSea);

  manager.cgMain = AddLayer(manager.Object(), "Tutorial", kLessonSorting);
  SceneObject& lesson = manager.cgMain->Object();
  // Show keeps the 750 but picks the sign: positive for a move on the left, negative otherwise.
  SceneObject& guide = lesson.AddChild("Guide", ui::Centre(-750, -500));
  manager.guide = guide;
  AddMascot(guide, ui::Centre(), 0.85f, "idle-talk");
  manager.text =
      kit::SpeechBubble(guide, "Lesson", ui::Centre(0, 740).Sized(380, 320), kit::Tail::Down);

  // Not a child of the guide, because it follows the piece while the guide changes sides.
  manager.hand = lesson.AddChild("Hand");
  manager.hand->Add<SpriteView>(ManagerResource::spriteHand);
  return manager;
}

}  // namespace mirt::match3
