/*
 * Builds the transition's objects and hands them to the `SceneTransitor` that moves them.
 * Everything visible is a child of the tide, so moving or hiding that one object takes the wave,
 * fish, title and progress bar along.
 */
#include "core/fx/ambience.h"
#include "core/scenes/scene_transitor.h"
#include "kit/kit.h"

namespace mirt {
namespace {

// If the wave picture changes, this must follow it, or a seam shows between crest and water.
constexpr Color kWater = Color::Rgb(0x1479c4);  // That of the wave's lowest row.

}  // namespace

SceneTransitor& BuildSceneTransitor(SceneObject& parent) {
  SceneObject& root = kit::Screen(parent, "SceneTransitor", {SortingLayer::Transition});
  auto& transitor = root.Add<SceneTransitor>();

  // A sibling of the tide, not its child, so it covers the screen from the first moment while the
  // tide is still low.
  transitor.goBlocker = root.AddChild("Blocker", ui::Fill()).Add<ui::Blocker>().Object();
  transitor.goBlocker->SetActive(false);

  SceneObject& tide = root.AddChild("Tide", ui::Fill());
  transitor.goTide = tide;
  tide.Add<ui::Image>(kWater);
  const Placement crest = ui::TopBand(-4, 320, -240).Pivoted(0.5f, 0);
  transitor.goWave = kit::Plate(tide, "Wave", crest, "transition/Wave"_sprite).Object();
  BuildAmbience(tide, {.rays = 0, .bubbles = 26, .motes = 0});
  kit::Picture(tide, "Fish", ui::Centre(0, 190).Sized(220, 220), "items/FishGuppy_Static"_sprite);
  transitor.textGameName = kit::Label(tide, "GameName", ui::Centre(0, 10).Sized(1400, 160), {},
                                      kit::kTitleText.Sized(120).Plain());
  transitor.slider = kit::ProgressBar(tide, "Progress", ui::Centre(0, -130).Sized(520, 40));
  // Both parts stay inactive until `LoadScene` switches them on.
  tide.SetActive(false);
  return transitor;
}

}  // namespace mirt
