/*
 * Draws sun rays, motes and bubbles over a rectangle or the camera's view. Scatter gives each
 * thing fixed random numbers once, and after that only time_ changes: every frame works out all
 * positions and strengths afresh from it. Cycle and Swing turn the time into repeating motion, and
 * the random numbers serve as phases, so that the things do not move in step.
 */
#include "core/fx/ambience.h"

#include <vector>

#include "engine/assets/sprite_data.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/plain_picture.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/place.h"

namespace mirt {
namespace {

constexpr float kRayLength = 1000;  // Of the picture.
constexpr float kRayFan = 26;       // Degrees between the rays at the two edges.
constexpr float kRayLean = 6;
constexpr float kMargin = 60;  // Beyond the edges, where things come and go unseen.

// One ray, bubble or mote. Where it is follows from the time alone.
struct Drifter {
  Vec2 home;   // As fractions of the area.
  float size;  // From 0 to 1, as is the phase.
  float phase;
};

std::vector<Drifter> Scatter(int count) {
  Random& random = DecorationRandom();
  std::vector<Drifter> drifters;
  for (int i = 0; i < count; ++i) {
    // Each thing gets a strip of the width to itself, which avoids bunching. Of 4 things, number 1
    // lands between 1.2 / 4 = 0.3 and 1.8 / 4 = 0.45.
    const Vec2 home{(i + random.Float(0.2f, 0.8f)) / count, random.Fraction()};
    drifters.push_back({home, random.Fraction(), random.Fraction()});
  }
  return drifters;
}

class Ambience : public Drawable {
 public:
  explicit Ambience(const AmbienceOptions& options)
      : rays_(Scatter(options.rays)),
        bubbles_(Scatter(options.bubbles)),
        motes_(Scatter(options.motes)),
        rayAlpha_(options.rayAlpha) {
    sorting = options.sorting;
  }

  void OnAnimate() override { time_ += FrameSeconds(); }

  Box Bounds() const override {
    // Without a rectangle the box is the camera's view, turned from world units into pixels, or
    // the canvas size when there is no camera.
    if (const Rect* rect = Object().FindRect()) return rect->LocalBox();
    const Camera* camera = Camera::Main();
    return Box::Around({}, camera ? camera->View().Size() * kPixelsPerUnit : CanvasSize());
  }

  void Draw(Painter& painter) const override {
    // The margin counts twice in the size, once for each side.
    const Box area = Box::Around(Bounds().Centre(), Bounds().Size() + 2 * kMargin);
    // Rays come first, then motes, then bubbles, so the later kinds lie on top. A kind whose
    // sprite is not found is left out.
    if (const SpriteData* sprite = FindSprite("ambience/SunRay"_sprite); sprite && !rays_.empty()) {
      const PlainPicture& ray = PlainPicture::Find(*sprite);
      for (const Drifter& drifter : rays_) DrawRay(painter, ray, drifter, area);
    }
    if (const SpriteData* sprite = FindSprite("ambience/Mote"_sprite)) {
      for (const Drifter& mote : motes_) DrawMote(painter, *sprite, mote, area);
    }
    if (const SpriteData* sprite = FindSprite("ambience/Bubble"_sprite)) {
      for (const Drifter& bubble : bubbles_) DrawBubble(painter, *sprite, bubble, area);
    }
  }

 private:
  // Both come round every `seconds`: the first from 0 up to 1, the second between -1 and 1.
  float Cycle(float seconds, float phase) const {
    // At 50 s with a period of 20 s and a phase of 0.25, the sum is 2.75 and the result 0.75.
    return static_cast<float>(std::fmod(time_ / seconds + phase, 1.0));
  }
  float Swing(float seconds, float phase) const {
    return std::sin(2 * kPi * Cycle(seconds, phase));
  }

  // Soft and faint enough to be drawn in plain colour, which spares sampling its picture.
  void DrawRay(Painter& painter, const PlainPicture& picture, const Drifter& ray,
               const Box& area) const {
    // The ray hangs from the top edge of the area, and its root sways by up to 70 to either side.
    const Vec2 root = area.At({ray.home.x, 1}) + Vec2{70 * Swing(23, ray.phase), 0};
    // A ray at the left edge leans 6 - 13 = -7 degrees and one at the right edge 6 + 13 = 19, each
    // give or take 3. A ray has no use for home.y as a place, so it serves as a second phase.
    const float degrees = kRayLean + kRayFan * (ray.home.x - 0.5f) + 3 * Swing(13, ray.home.y);
    // Makes the ray 0.85 of the area's height long: for a height of 2000 the scale is 1.7, which
    // stretches the picture's 1000 to 1700.
    const Vec2 scale{Lerp(0.7f, 1.2f, ray.size), 0.85f * area.Size().y / kRayLength};
    // Swings between 0.4 and 1 times rayAlpha_, so 0.22 gives 0.088 to 0.22.
    const float alpha = rayAlpha_ * (0.7f + 0.3f * Swing(Lerp(5.0f, 8.0f, ray.size), ray.phase));
    picture.Draw(painter, Affine::From(root, degrees, scale), kWhite.WithAlpha(alpha));
  }

  void DrawMote(Painter& painter, const SpriteData& sprite, const Drifter& mote,
                const Box& area) const {
    // The unequal periods, 17 s across and 11 s up and down, keep the path from closing into a
    // simple loop.
    const Vec2 at =
        area.At(mote.home) + Vec2{60 * Swing(17, mote.phase), 40 * Swing(11, mote.size)};
    // The opacity swings between 0.1 and 0.6, so a mote never quite vanishes.
    painter.DrawSprite(sprite, Affine::From(at, 0, Vec2(Lerp(0.3f, 0.7f, mote.size))),
                       kWhite.WithAlpha(0.35f + 0.25f * Swing(4, mote.phase)));
  }

  // The larger a bubble, the faster it rises.
  void DrawBubble(Painter& painter, const SpriteData& sprite, const Drifter& bubble,
                  const Box& area) const {
    // The largest crosses the area in 9 s and the smallest in 19 s. The jump from the top back to
    // the bottom happens in the margin, out of sight.
    const float height = Cycle(Lerp(19.0f, 9.0f, bubble.size), bubble.home.y);
    // A quick wobble of 16 rides on a slow drift of 90.
    const Vec2 sway{16 * Swing(2.6f, bubble.phase) + 90 * Swing(41, bubble.phase), 0};
    // A bubble swells on its way up, from 0.8 to 1.1 times its own size.
    const float scale = Lerp(0.22f, 0.62f, bubble.size) * Lerp(0.8f, 1.1f, height);
    painter.DrawSprite(sprite,
                       Affine::From(area.At({bubble.home.x, height}) + sway, 0, Vec2(scale)),
                       kWhite.WithAlpha(0.65f));
  }

  std::vector<Drifter> rays_;
  std::vector<Drifter> bubbles_;
  std::vector<Drifter> motes_;
  float rayAlpha_;
  // A double, so that small frame steps still count after a long run.
  double time_ = 0;
};

}  // namespace

Drawable& BuildAmbience(SceneObject& parent, const AmbienceOptions& options) {
  SceneObject& object = parent.AddChild("Ambience");
  // With a rectangle of its own, Bounds takes the parent's area; without one it falls back on the
  // camera.
  if (parent.FindRect()) object.GetRect().Place(ui::Fill());
  return object.Add<Ambience>(options);
}

}  // namespace mirt
