/*
 * Builds the campaign map: ground panels, a stop with dots and button for each level, a closing
 * sign, the character, and the bars on top. One path of points places the stops and sets the map's
 * height, with y counted upwards from the bottom. Panels, stops and the sign are also listed in
 * the camera's parts with their lowest and highest point, by which MapCamera::SetPosition switches
 * them on and off. The pass over the levels also fills the pivots that LevelsMap walks between.
 */
#include "core/fx/ambience.h"
#include "core/localization/terms.h"
#include "engine/animation/rig.h"
#include "engine/animation/tween.h"
#include "kit/tone_art.h"
#include "match3/level/level_data.h"
#include "match3/map/levels_map.h"
#include "match3/map/map_camera.h"
#include "match3/map/map_path.h"
#include "match3/map/map_progress.h"
#include "match3/map/passing_fish.h"
#include "match3/menus/frame.h"

namespace mirt::match3 {
namespace {

constexpr Sprite kPanels[] = {"match3map1/Panel"_sprite, "match3map2/Panel"_sprite,
                              "match3map3/Panel"_sprite};
constexpr Vec2 kPanelSize{2400, 1440};
constexpr float kRoomAtTop = 420;
constexpr float kLevelReach = 260;  // How far a level and the dots after it reach up or down.
constexpr Vec2 kStandOffset{0, 46};

Placement At(Vec2 point) { return ui::Centre(point.x, point.y); }

void AddGround(MapCamera& camera) {
  // Panels are added until the map's height is covered: 3000 needs three, from 0, 1440 and 2880.
  // The pictures repeat in turn.
  for (int i = 0; kPanelSize.y * static_cast<float>(i) < camera.mapHeight; ++i) {
    const float bottom = kPanelSize.y * static_cast<float>(i);
    // A little taller than its step, so that no seam shows.
    const Placement place =
        At({0, bottom + kPanelSize.y / 2}).Sized(kPanelSize.x, kPanelSize.y + 4);
    SceneObject& panel =
        kit::Plate(*camera.content, "Ground", place, kPanels[i % std::size(kPanels)]).Object();
    AddPassingFish(panel);
    // The bounds take in the 2 pixels by which the panel reaches past its step at either end.
    camera.parts.push_back({panel, bottom - 2, bottom + kPanelSize.y + 2});
  }
}

void AddHighlight(SceneObject& level) {
  constexpr float kRippleSeconds = 1.4f;
  AddGoldRays(level, ui::Centre().Sized(380, 380));
  auto& ring = kit::Picture(level, "IdleEffect", ui::Centre().Sized(150, 150), "fx/Ring"_sprite);
  // Growth and fade share one period, so the ring is invisible when it jumps back to its first
  // size.
  tween::Scale(ring.Object(), 2, kRippleSeconds).Curve(Ease::OutQuad).Loop();
  tween::Fade(ring, 0, kRippleSeconds).Loop();
}

void AddStars(SceneObject& face, int stars) {
  for (int i = 0; i < 3; ++i) {
    // Gives -38, 0 and 38 degrees on an arc of radius 72 around the face's centre. Each star is
    // tilted by half its angle, so by 19 degrees at the ends.
    const float angle = 38 * static_cast<float>(i - 1);
    const Sprite sprite = i < stars ? "icons/Star"_sprite : "icons/StarEmpty"_sprite;
    kit::Picture(face, "Star", At(Rotated({0, -72}, angle)).Sized(54, 54), sprite)
        .Object()
        .SetRotation(angle / 2);
  }
}

void AddLevelButton(LevelsMap& map, SceneObject& parent, int level, bool isCurrent) {
  const bool isLocked = IsLevelLocked(level);
  const int stars = isLocked ? 0 : LoadLevelStarsCount(level);
  const Sprite sprite = isLocked    ? "match3ui/LevelOff"_sprite
                        : isCurrent ? "match3ui/LevelCurrent"_sprite
                                    : "match3ui/LevelOn"_sprite;
  const kit::Tone tone = isLocked    ? kit::Tone::Grey
                         : isCurrent ? kit::Tone::Orange
                                     : kit::Tone::Blue;
  if (isCurrent) AddHighlight(parent);

  const kit::ButtonParts button =
      kit::PictureButton(parent, "Level" + std::to_string(level), ui::Centre(), sprite);
  // Locked levels answer too: OnLevelClicked decides between the menu and the sound of refusal.
  button.OnPress(map, [&map, level] { map.OnLevelClicked(level); });
  kit::Label(button.face, "Number", ui::Centre(0, 2), std::to_string(level),
             kit::OutlinedIn(tone, kit::kNumberText.Sized(level < 100 ? 54 : 44)));
  if (isLocked)
    kit::Picture(button.face, "Lock", ui::Centre(46, -44).Sized(52, 52), "icons/Lock"_sprite);
  if (stars > 0) AddStars(button.face, stars);
}

// The dots that lead on from a level. The steps next to a level lie under its button.
void AddDots(SceneObject& parent, std::span<const Vec2> steps, bool isWalked) {
  for (int i = 2; i < kStepsALevel - 1; ++i) {
    // The parent already stands on steps[0], so the dots are placed relative to it.
    auto& dot = kit::Picture(parent, "Dot", At(steps[i] - steps[0]), "match3ui/PathDot"_sprite);
    dot.color = isWalked ? kit::kGold : kWhite.WithAlpha(0.8f);
  }
}

void AddLevels(LevelsMap& map, std::span<const Vec2> path) {
  const int reached = GetLastestReachedLevel();
  for (int level = 1; level <= kCampaignLevels; ++level) {
    // Level 3 starts at point 2 * kStepsALevel. The span runs on to the end of the path, but
    // AddDots reads no further than the level's own steps.
    const auto steps = path.subspan((level - 1) * kStepsALevel);
    const Vec2 at = steps.front();
    SceneObject& stop = map.camera->content->AddChild("Stop", At(at));
    // Stays off until a SetPosition of the camera finds the stop in view.
    stop.SetActive(false);
    AddDots(stop, steps, level < reached);
    AddLevelButton(map, stop, level, level == reached);
    map.camera->parts.push_back({stop, at.y - kLevelReach, at.y + kLevelReach});
    map.pivots.push_back(at + kStandOffset);
  }
}

void AddEnd(MapCamera& camera, Vec2 at) {
  SceneObject& end = camera.content->AddChild("End", At(at));
  AddShowpiece(end, ui::Centre().Sized(170, 170), "icons/Cup"_sprite);
  // The place is measured from the sign, so the notice lands halfway back to the map's middle:
  // with at.x = 300 it is centred on 150.
  kit::Pill(end, "Notice", ui::Centre(-at.x / 2, 150).Sized(720, 72),
            ScriptLocalization::aMore_levels_coming_soon___());
  camera.parts.push_back({end, at.y - kLevelReach, at.y + kLevelReach});
}

}  // namespace

LevelsMap& BuildLevelsMap(SceneObject& canvas, ManagerMiniGame& exits) {
  auto& map = canvas.Add<LevelsMap>();
  auto& camera = canvas.AddChild("Map", ui::Fill()).Add<MapCamera>();
  map.camera = camera;

  const std::vector<Vec2> path = MapPath(kCampaignLevels);
  camera.content = camera.Object().AddChild("Content", ui::Centre());
  // Content and height must be set before the ground and the levels are added, since the first
  // needs both and the second hangs its stops on the content.
  camera.mapHeight = path.back().y + kRoomAtTop;
  AddGround(camera);
  AddLevels(map, path);
  AddEnd(camera, path.back());
  map.character = camera.content->AddChild("Character").Add<Rig>("match3/Walker"_rig, "idle");
  map.character->Object().SetScale(0.9f);

  BuildAmbience(canvas, {.rays = 0});
  BuildMapBars(canvas, exits);
  map.blocker = canvas.AddChild("Blocker", ui::Fill()).Add<ui::Blocker>().Object();
  map.blocker->SetActive(false);
  return map;
}

}  // namespace mirt::match3
