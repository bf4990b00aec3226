#pragma once

#include <optional>

#include "engine/assets/effect_data.h"
#include "engine/base/affine.h"

namespace mirt {

class Random;

// How to draw one particle.
struct ParticleLook {
  int emitter = 0;
  int sprite = 0;  // Among the emitter's.
  Affine place;    // For a picture that is 1 wide.
  Color color;

  Affine PlaceFor(const Box& picture) const {
    return place * Affine::Scaling(Vec2(1 / picture.Size().x));
  }
};

// It moves in the effect's own pixels, counted from its emitter's centre.
struct Particle {
  // `turn`, from 0 to 1, is its place around or along the emitter's shape.
  Particle(const EmitterData& data, const Affine& effectToWorld, float turn, Random& random);

  void Advance(const EmitterData& data, float seconds);
  bool IsOver(const EmitterData& data) const;
  // Lets a lasting particle fade away.
  void Release() { releasedAt = releasedAt.value_or(age); }
  ParticleLook Look(const EmitterData& data) const;

  Affine birthPlace;  // A particle in the world stays in the space that it was born in.
  Vec2 position;
  Vec2 velocity;
  Vec2 gravity;
  float age = 0;
  float life;
  std::optional<float> releasedAt;
  float heading;
  float size;
  float rotation;
  float spin;
  float tumble;
  float orbit;
  float wobble;
  float wobbleRate;
  float phase;
  int sprite;
  Color color;
};

}  // namespace mirt
