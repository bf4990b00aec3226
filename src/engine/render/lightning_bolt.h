#pragma once

#include <vector>

#include "engine/base/affine.h"
#include "engine/render/drawable.h"
#include "engine/render/ribbon.h"
#include "engine/time/clock.h"

namespace mirt {

// A flickering, forked bolt between two world positions or two objects, in the world or under a
// canvas. It is unseen until it strikes.
class LightningBolt : public Drawable {
 public:
  // A place, or an object that is followed for as long as it exists.
  struct End {
    End(Vec2 place = {}) : position(place) {}
    End(SceneObject& target);

    Vec2 position;
    Handle<SceneObject> object;
  };

  void Strike(End from, End to, float seconds);
  bool IsStriking() const { return secondsLeft_ > 0; }

  void Draw(Painter& painter) const override;
  Box Bounds() const override;

  float width = 7;  // Of the core, in canvas pixels. The glow is wider.
  Color glow = Color::Rgb(0x58b8ff);
  float jaggedness = 0.14f;  // How far a stretch may kink aside, as a share of its length.
  int forks = 3;
  Clock clock = Clock::Game;

  void OnLateFrame() override;

 private:
  // Its points run from (0, 0) at the source to (1, 0) at the target, so it moves with both.
  struct Branch {
    std::vector<Vec2> points;
    bool isFork = false;
  };

  void Reshape();
  Affine BoltToPixels() const;
  std::vector<RibbonPoint> Ribbon(const Branch& branch, const Affine& toPixels, float thickness,
                                  Color tint) const;

  End from_;
  End to_;
  std::vector<Branch> branches_;
  float secondsLeft_ = 0;
  float untilReshape_ = 0;
  float flicker_ = 1;
};

}  // namespace mirt
