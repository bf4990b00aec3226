/*
 * Builds the shooting booth as a tree of sprites: a sky, three lanes of ducks with a wave before
 * each, and a frame of curtains, awning and counter at the edges of the view. `BuildBooth` walks
 * the lanes from back to front and raises the sorting order as it goes, so nearer lanes cover
 * farther ones. It returns handles to the ducks, and the caller moves them. The camera's view is
 * read once, while building.
 */
#include "gallery/booth_view.h"

#include "core/resources/sorting_layers.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_view.h"
#include "gallery/target.h"
#include "kit/basics.h"

namespace mirt::Pelltoss {
namespace {

// `facing` is 1 or -1. It mirrors the duck, sets the way it slides and picks the clip of its wave.
struct Lane {
  Sprite duck;
  Sprite wave;
  float y;
  float facing;
  float scale;
};

// From the back to the front.
constexpr Lane kLanes[] = {
    {"gallery/DuckGreen"_sprite, "gallery/Wave1"_sprite, 1.2f, 1, 0.95f},
    {"gallery/DuckPink"_sprite, "gallery/Wave2"_sprite, -0.8f, -1, 1},
    {"gallery/DuckYellow"_sprite, "gallery/Wave3"_sprite, -2.85f, 1, 1.05f},
};
constexpr int kDucksInLane = 13;
constexpr float kWaveDrop = 0.3f;
// The width of view, in world units, from which the curtains keep their full width.
constexpr float kUsualWidth = 17.7f;

SceneObject& AddPicture(SceneObject& parent, std::string name, Sprite sprite, Vec2 position,
                        Sorting sorting) {
  SceneObject& picture = parent.AddChild(std::move(name));
  picture.SetLocalPosition(position);
  picture.Add<SpriteView>(sprite, sorting);
  return picture;
}

DovTarget& BuildDuck(SceneObject& booth, const Lane& lane, float x, int order) {
  SceneObject& duck = booth.AddChild("Target");
  duck.SetPosition({x, lane.y});
  // The sign of the x scale is more than looks: `DovTarget::Slide` reads the direction of travel
  // from it.
  duck.SetScale({lane.facing * lane.scale, lane.scale});
  AddPicture(duck, "Duck", lane.duck, {}, {SortingLayer::Default, order});
  auto& target = duck.Add<DovTarget>();
  // `DovTarget::OnStart` connects to this player, so the handle must be set before the duck
  // starts.
  target.clips = duck.Add<ClipPlayer>("gallery"_clips);
  return target;
}

void BuildWave(SceneObject& booth, const Lane& lane, int order) {
  SceneObject& wave =
      AddPicture(booth, "Wave", lane.wave, {0, lane.y - kWaveDrop}, {SortingLayer::Default, order});
  wave.Add<ClipPlayer>("gallery"_clips, lane.facing > 0 ? "swell" : "counter-swell");
}

void BuildFrame(SceneObject& booth, const Box& view) {
  // Narrow views squeeze the curtains by the square of the ratio, to leave more of the lanes open:
  // a view 14.16 wide gives 0.8, and curtains at 0.64 of their width. Wider views never stretch
  // them.
  const float narrowing = std::fmin(1, view.Size().x / kUsualWidth);
  for (const float side : {-1.0f, 1.0f}) {
    AddPicture(booth, "Curtain", "gallery/Curtain"_sprite, {side * view.max.x, 0},
               {SortingLayer::Bg4})
        .SetScale({-side * narrowing * narrowing, 1});
  }
  AddPicture(booth, "Awning", "gallery/Awning"_sprite, {0, view.max.y}, {SortingLayer::Bg4, 1});
  AddPicture(booth, "Counter", "gallery/Counter"_sprite, {0, view.min.y}, {SortingLayer::Bg4, 1});
}

}  // namespace

std::vector<Handle<DovTarget>> BuildBooth(SceneObject& root, const Camera& camera) {
  SceneObject& booth = root.AddChild("Booth");
  AddPicture(kit::StillLayer(booth, {SortingLayer::Bg1}), "Sky", "gallery/Sky"_sprite, {},
             {SortingLayer::Bg1});

  std::vector<Handle<DovTarget>> targets;
  int order = 0;
  for (const Lane& lane : kLanes) {
    for (int i = 0; i < kDucksInLane; ++i) {
      // Ducks sit in the middle of 13 equal parts of the 25 units between the edges, about 1.92
      // apart, from -11.54 to 11.54. The half part left at each end makes the gap across the wrap
      // the same.
      const float x =
          Lerp(-DovTarget::kEdge, DovTarget::kEdge, (static_cast<float>(i) + 0.5f) / kDucksInLane);
      targets.emplace_back(BuildDuck(booth, lane, x, order));
    }
    BuildWave(booth, lane, order + 1);
    // Each lane takes two orders, ducks then wave: 0 and 1, 2 and 3, 4 and 5.
    order += 2;
  }
  BuildFrame(booth, camera.View());
  return targets;
}

}  // namespace mirt::Pelltoss
