#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset_name.h"
#include "engine/render/drawable.h"
#include "engine/time/clock.h"

namespace mirt {

struct Affine;

struct ParticlesOptions {
  Sorting sorting;
  Clock clock = Clock::Game;
  bool playsOnEnable = true;    // From the start, each time: also when taken from a pool.
  bool destroysObject = false;  // Once it has played and its last particle has gone.
};

// Plays an effect of assets/effects/ at its object, in the world or under a canvas. It follows the
// object's rotation, scale and mirroring; `color` tints and fades all of it.
class Particles : public Drawable {
 public:
  explicit Particles(EffectName effect, const ParticlesOptions& options = {});
  ~Particles() override;

  // Starts the emitters from their beginning. Particles that are alive stay.
  void Play();
  // Ends the emitting. Particles live out their lives, and lasting ones fade away.
  void Stop();
  // Stops and removes every particle.
  void Clear();
  // From `Play` until `Stop`, or until an effect that does not loop is over.
  bool IsPlaying() const;
  // Playing, or with particles left.
  bool IsAlive() const;
  float LongestLifetime() const;

  // An emitter that is switched off makes no particles. An unknown name is an error.
  void SetEmitterEnabled(std::string_view name, bool isEnabled);

  void Draw(Painter& painter) const override;
  Box Bounds() const override;
  bool IsPassing() const override { return options_.destroysObject && IsAlive(); }
  void OnLateFrame() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Affine PixelsToWorld() const;
  void RefreshLooks() const;

  struct State;

  ParticlesOptions options_;
  std::unique_ptr<State> state_;
  bool hasPlayed_ = false;
};

}  // namespace mirt
