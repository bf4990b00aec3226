/*
 * Gives birth to a particle, moves it and works out how it looks. The constructor draws all the
 * random traits once; `Advance` then changes only age, position and velocity. `Look` derives size,
 * angle, colour and frame from the age and those traits without changing the particle.
 */
#include "engine/assets/particle.h"

#include <algorithm>

#include "engine/base/random.h"

namespace mirt {
namespace {

// `IsOver` and `Look` share this, so that a released particle goes just as its alpha reaches 0.
constexpr float kReleaseSeconds = 0.25f;

// A range of one value takes nothing from `random`, so it leaves the sequence for later draws as
// it was.
float Draw(ParticleRange range, Random& random) {
  return range.min == range.max ? range.min : random.Float(range.min, range.max);
}

Vec2 PointOfShape(const EmitterData& data, float turn, Random& random) {
  using enum EmitterData::Shape;
  switch (data.shape) {
    case Point:
      return {};
    case Circle:
      // The root spreads the points evenly over the area: a quarter of them land within half the
      // radius, which holds a quarter of the disc.
      return Direction(360 * turn) * data.extent * std::sqrt(random.Fraction());
    case Ring:
      return Direction(360 * turn) * data.extent;
    case Box:
      return (Vec2{turn, random.Fraction()} - 0.5f) * data.extent;
    case Line:
      return data.extent * (turn - 0.5f);
  }
  return {};
}

// Things fall the same way however the effect is turned; sideways pull mirrors with it.
Vec2 GravityIn(const Affine& effectToWorld, Vec2 gravity) {
  const auto fromWorld = effectToWorld.Inverse();
  if (!fromWorld) return gravity;
  // The world's up as a unit vector in the effect's space. Where the effect's x axis points up in
  // the world, this is {1, 0}, and a gravity of {0, -100} becomes {-100, 0}.
  const Vec2 up = Normalized(fromWorld->Vector(Vec2{0, Length(effectToWorld.yAxis)}));
  return Vec2{gravity.x, 0} + up * gravity.y;
}

}  // namespace

// Members are initialised in the order that the class declares them, so moving one there changes
// which random numbers the others get.
Particle::Particle(const EmitterData& data, const Affine& effectToWorld, float turn, Random& random)
    : birthPlace(effectToWorld),
      position(PointOfShape(data, turn, random)),
      gravity(GravityIn(effectToWorld, data.gravity)),
      life(Draw(data.life, random)),
      size(Draw(data.size, random)),
      rotation(Draw(data.rotation, random)),
      spin(Draw(data.spin, random)),
      tumble(Draw(data.tumble, random)),
      orbit(Draw(data.orbit, random)),
      wobble(Draw(data.wobble, random)),
      wobbleRate(Draw(data.wobbleRate, random)),
      phase(random.Fraction()),
      sprite(random.Index(static_cast<int>(data.sprites.size()))),
      color(random.Pick(data.colors)) {
  // From a point, `turn` has no place to choose, so it can space the headings instead: direction
  // 90 and spread 60 give 60 at turn 0 and 120 at turn 1.
  const bool isFan = data.isEven && !data.isRadial && data.shape == EmitterData::Shape::Point;
  heading = data.direction + data.spread * ((isFan ? turn : random.Fraction()) - 0.5f);
  // Outwards from the centre. A particle right on the centre has no such angle, so `turn` supplies
  // one.
  if (data.isRadial) heading += position == Vec2{} ? 360 * turn : AngleOf(position);
  velocity = Direction(heading) * Draw(data.speed, random);
}

void Particle::Advance(const EmitterData& data, float seconds) {
  const Vec2 before = velocity;
  age += seconds;
  // Dividing by the drag slows a particle but cannot reverse it, however long the step: a drag of
  // 5 over 1 second leaves a sixth of the speed.
  velocity = (velocity + gravity * seconds) / (1 + data.drag * seconds);
  // The mean of the old and new velocity, which is exact under gravity alone, so the path hardly
  // depends on the frame rate.
  position += (before + velocity) * (seconds / 2);
  if (orbit == 0) return;
  position = Rotated(position, orbit * seconds);
  velocity = Rotated(velocity, orbit * seconds);
}

bool Particle::IsOver(const EmitterData& data) const {
  return data.isLasting ? releasedAt && age >= *releasedAt + kReleaseSeconds : age >= life;
}

ParticleLook Particle::Look(const EmitterData& data) const {
  // Wraps round for a lasting particle, which outlives its `life`: at age 5 with a life of 2,
  // progress is 0.5 again.
  const float progress = std::fmod(age / life, 1.0f);
  const auto swing = [&](float rate) { return std::sin(2 * kPi * (age * rate + phase)); };
  // `velocity` leaves out the circling that `orbit` adds, so that is put in here for the streak
  // and the angle.
  const Vec2 motion = velocity + Vec2{-position.y, position.x} * Radians(orbit);

  Vec2 scale = data.stretch * size;
  if (data.sizeOverLife) scale *= data.sizeOverLife->Sample(progress);
  if (tumble != 0) scale.y *= swing(tumble);
  if (data.streak != 0) scale.x += Length(motion) * data.streak;

  float angle = rotation + spin * age;
  if (data.isAligned || data.streak != 0) angle += motion == Vec2{} ? heading : AngleOf(motion);

  Vec2 shown = data.centre + position;
  if (wobble != 0) shown.x += wobble * swing(wobbleRate);

  Color tint = data.colorOverLife ? color * data.colorOverLife->Sample(progress) : color;
  if (data.alphaOverLife) tint.a *= Clamp01(data.alphaOverLife->Sample(progress));
  // Released at 3 seconds, a particle of age 3.1 has 60% of its alpha left.
  if (data.isLasting && releasedAt) tint.a *= 1 - (age - *releasedAt) / kReleaseSeconds;

  const int frame = FloorToInt(progress * static_cast<float>(data.sprites.size()));
  return {.sprite = data.isFlipbook ? std::min<int>(frame, data.sprites.size() - 1) : sprite,
          .place = Affine::From(shown, angle, scale),
          .color = tint};
}

}  // namespace mirt
