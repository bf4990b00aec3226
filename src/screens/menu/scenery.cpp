/*
 * Builds the decorations that move: seascapes with swaying plants, creatures fitted to a place,
 * and fish that cross the screen. Two small components drive them: PassingFish sets its object's
 * place on each frame, while IdleMotion starts a clip from the menu's set. Enliven is the way in
 * to the second, for the plants here as for pictures elsewhere.
 */
#include "screens/menu/scenery.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/resources/backdrops.h"
#include "core/state/id_names.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "engine/assets/sprite_data.h"
#include "kit/kit.h"

namespace mirt {
namespace {

constexpr float kFloorShare = 0.2f;
// A plant has its sprite's own size in water 1000 high, and half of it at 500.
constexpr float kPlantScalePerHeight = 1.0f / 1000;
constexpr float kFrameOverlap = 14;
constexpr float kFrameLip = 8;

struct Plant {
  int kind;
  float across;
};
constexpr Plant kPlants[] = {{1, 0.05f}, {2, 0.95f}, {3, 0.86f}};

struct Crossing {
  RigName rig;
  float height;  // As a share of the water's.
  float scale;
  float seconds;    // Negative leftwards.
  float headStart;  // As a share of the way.
};
// The three fish with 47 seconds swim equally fast, so their close head starts keep them together
// as a shoal. Seconds must not be 0, as the step of a frame is divided by them.
constexpr Crossing kCrossings[] = {
    {"fish/Mom"_rig, 0.74f, 0.32f, -64, 0.8f},   {"fish/Guppy"_rig, 0.62f, 0.26f, 47, 0.22f},
    {"fish/Guppy"_rig, 0.58f, 0.19f, 47, 0.19f}, {"fish/Guppy"_rig, 0.65f, 0.17f, 47, 0.175f},
    {"fish/Guppy"_rig, 0.33f, 0.36f, -38, 0.5f},
};

class PassingFish : public Component {
 public:
  explicit PassingFish(const Crossing& crossing) : crossing_(crossing), way_(crossing.headStart) {}

  void OnFrame() override {
    constexpr float kOverrun = 0.08f;
    // A whole number, so the wave ends at the height where it began and the jump back to the start
    // does not show in it.
    constexpr float kWaves = 7;
    constexpr float kWaveHeight = 0.014f;
    way_ = std::fmod(way_ + FrameSeconds() / std::abs(crossing_.seconds), 1.0f);
    // The way runs from 0.08 outside one edge to 0.08 outside the other, which hides the wrap. The
    // first fish goes left with a head start of 0.8, so it begins at -0.08 + 1.16 x 0.2 = 0.152.
    const float x = Lerp(-kOverrun, 1 + kOverrun, crossing_.seconds > 0 ? way_ : 1 - way_);
    const float y = crossing_.height + kWaveHeight * std::sin(way_ * kWaves * 2 * kPi);
    Object().GetRect().Place(ui::Anchored({x, y}));
  }

 private:
  Crossing crossing_;
  float way_;
};

// Starts part of the way through, so that neighbours do not move in step.
class IdleMotion : public Component {
 public:
  IdleMotion(std::string_view clip, float startSeconds) : clip_(clip), start_(startSeconds) {}

 private:
  void OnStart() override {
    // The player comes with the start, so code that has just called Enliven will not find one on
    // the object yet.
    auto& player = Object().Add<ClipPlayer>("menu"_clips);
    player.Play(clip_);
    player.Seek(start_);
  }

  // A copy, because the view given to the constructor may be gone by the time OnStart reads it.
  std::string clip_;
  float start_;
};

}  // namespace

SceneObject& AddSeascape(SceneObject& parent, const Placement& place, int stage) {
  SceneObject& water = parent.AddChild("Seascape", place);
  water.Add<ui::Clip>();
  kit::Backdrop(water, ManagerResource::spritesBg_Bg[stage]);

  // The plants are sized once, from the height the water has now, so the parent must have its size
  // before this call.
  const float height = water.GetRect().Size().y;
  for (const auto& [kind, across] : kPlants) {
    // Stages count from 0 in the arrays but from 1 in the sprite names: stage 0 takes
    // "backdrop1/Sway1".
    const Sprite sprite = Sprite::Named(fmt::format("backdrop{}/Sway{}", stage + 1, kind));
    const Vec2 size = SpriteSize(sprite) * height * kPlantScalePerHeight;
    // The foot stands at half the floor's height, and the floor, added after the plants, covers
    // it.
    const Placement root = ui::Anchored({across, kFloorShare / 2}).Pivoted(0.5f, 0);
    auto& plant = kit::Picture(water, "Plant", root.Sized(size.x, size.y), sprite);
    Enliven(plant.Object(), "sway", static_cast<float>(kind));
  }
  kit::Plate(water, "Floor", {.anchorMin = {0, 0}, .anchorMax = {1, kFloorShare}},
             ManagerResource::spritesBg_Floor[stage])
      .fit = ui::Fit::Cover;
  return water;
}

SceneObject& AddFramedSeascape(SceneObject& parent, std::string name, const Placement& place,
                               int stage) {
  SceneObject& tank = parent.AddChild(std::move(name), place);
  SceneObject& water = AddSeascape(
      tank, ui::Inset(kFrameOverlap, kFrameOverlap, kFrameOverlap, kFrameOverlap + kFrameLip),
      stage);
  kit::Plate(tank, "Frame", ui::Fill(), "menu/TankFrame"_sprite);
  return water;
}

Rig& AddCreature(SceneObject& parent, std::string name, const Placement& place, RigName rig,
                 std::string_view clip) {
  SceneObject& body = parent.AddChild(std::move(name), place).AddChild("Rig");
  auto& creature = body.Add<Rig>(rig, clip);
  // Measured at rest, so the size does not depend on the clip. The smaller ratio keeps the whole
  // creature inside: 400 x 400 in a place of 200 x 100 gives 0.5 and 0.25, hence 0.25. The place
  // must carry a size of its own.
  const Box bounds = creature.RestBounds();
  const Vec2 fit = place.size / bounds.Size();
  const float scale = std::min(fit.x, fit.y);
  body.SetScale(scale);
  // Brings the middle of the bounds, wherever the rig has its origin, to the middle of the place.
  body.SetLocalPosition(-bounds.Centre() * scale);
  return creature;
}

RigName RigOfBoss(E_BossId boss) { return RigName::Named(fmt::format("bosses/{}", NameOf(boss))); }

void AddPassingFish(SceneObject& parent) {
  constexpr Color kHaze = Color::Rgb(0xd8f4ff);
  SceneObject& water = parent.AddChild("PassingFish", ui::Fill());
  for (const Crossing& crossing : kCrossings) {
    // Out of sight to the left until PassingFish places it on its first frame.
    SceneObject& fish = water.AddChild("Fish", ui::Anchored({-1, 0}));
    fish.Add<Rig>(crossing.rig, "swim").color = kHaze;
    // The rigs face left, so a fish that swims right is mirrored.
    fish.SetScale({crossing.seconds > 0 ? -crossing.scale : crossing.scale, crossing.scale});
    fish.Add<PassingFish>(crossing);
  }
}

void Enliven(SceneObject& object, std::string_view clip, float startSeconds) {
  object.Add<IdleMotion>(clip, startSeconds);
}

}  // namespace mirt
