#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_name.h"
#include "engine/assets/track.h"

namespace mirt {

// Each particle draws its own number from between the two.
struct ParticleRange {
  float min = 0;
  float max = min;
};

// One kind of particle in an effect; docs/content.md explains the fields. Lengths are canvas
// pixels with y up, and angles are degrees counter-clockwise.
struct EmitterData {
  enum class Shape { Point, Circle, Ring, Box, Line };

  struct Burst {
    ParticleRange count;
    float seconds = 0;
  };

  std::string name;
  std::vector<Sprite> sprites;
  bool isFlipbook = false;
  bool isAdditive = false;
  bool isInWorld = false;

  float delay = 0;
  float duration = 1;
  bool loops = false;
  bool isPrewarmed = false;
  std::vector<Burst> bursts;  // In the order of time.
  float perSecond = 0;
  float perPixel = 0;
  ParticleRange life{1};
  bool isLasting = false;  // Its life repeats until the effect is stopped.

  Shape shape = Shape::Point;
  Vec2 centre;
  Vec2 extent;  // Radii, a box's size, or the way from a line's start to its end.
  bool isEven = false;

  bool isRadial = true;
  float direction = 0;
  float spread = 0;
  ParticleRange speed;
  Vec2 gravity;
  float drag = 0;
  ParticleRange orbit;
  ParticleRange wobble;
  ParticleRange wobbleRate;

  ParticleRange size{32};
  Vec2 stretch{1, 1};
  float streak = 0;
  ParticleRange rotation;
  ParticleRange spin;
  ParticleRange tumble;
  bool isAligned = false;
  std::vector<Color> colors{kWhite};
  std::optional<Track<Vec2>> sizeOverLife;
  std::optional<Track<float>> alphaOverLife;
  std::optional<Track<Color>> colorOverLife;
};

struct EffectData {
  std::vector<EmitterData> emitters;  // From back to front.

  // Throws `DataError`.
  static EffectData Read(const DataNode& file);

  float LongestLifetime() const;
};

// Null for the empty name and, with one logged error, for an effect that cannot be loaded.
const EffectData* FindEffect(EffectName name);

}  // namespace mirt
