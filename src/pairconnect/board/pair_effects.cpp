#include "pairconnect/board/pair_effects.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/render/lightning_bolt.h"
#include "engine/render/line_view.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace mirt::pairconnect {
namespace {

constexpr float kSparkleScale = 180 / kPixelsPerUnit;
constexpr Color kTrackColor = Color::Rgb(0x1440d8, 0.7f);
constexpr float kTrackWidth = 44;
// A long run may kink by no more than this, or it would seem to cross tiles.
constexpr float kWidestKink = 30;

}  // namespace

void ShowBolts(SceneObject& parent, std::span<const Vec2> points, float seconds) {
  // The dark track under the bolts makes the way plain on light water and on tiles alike.
  SceneObject& path = parent.AddChild("Path");
  auto& track = path.Add<LineView>(LineStyle{.width = kTrackWidth, .softness = 0.7f});
  track.color = kTrackColor;
  tween::Fade(track, 0, seconds).Curve(Ease::InExpo).Then(path, [&path] { path.Destroy(); });

  track.points = {points.front()};
  for (const Vec2& to : points) {
    const Vec2 from = track.points.back();
    if (to == from) continue;
    track.points.push_back(to);
    PlaySound(acSound_Match3_Electric_Short);
    auto& bolt = path.AddChild("Bolt").Add<LightningBolt>();
    bolt.jaggedness = std::fmin(bolt.jaggedness, kWidestKink / Distance(from, to));
    bolt.Strike(path.ToWorld().Point(from), path.ToWorld().Point(to), seconds);
  }
}

void ShowSparkle(SceneObject& parent, Vec2 position) {
  PlaySound(acSound_ExplosionSparkle);
  SceneObject& sparkle = parent.AddChild("Sparkle");
  sparkle.SetLocalPosition(position);
  sparkle.SetScale(kSparkleScale);
  sparkle.Add<Particles>(ManagerResource::vfxExplosionSparkBlue,
                         ParticlesOptions{.destroysObject = true});
}

}  // namespace mirt::pairconnect
