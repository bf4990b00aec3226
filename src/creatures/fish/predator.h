#pragma once

#include <string_view>

#include "tank/entities/fish.h"

namespace mirt {

// A fish that swims after small ones of another kind.
class Predator : public Fish {
 public:
  bool NowEat() override;
  bool IsTargetValid() const override;

 protected:
  Predator(std::string_view preyTag, Sound soundEat) : preyTag_(preyTag), soundEat_(soundEat) {}

  void InitFishXtra() override;
  virtual bool IsEdible(const Fish& prey) const = 0;

 private:
  void OnChildContactStay(Collider& other) override;

  std::string_view preyTag_;
  Sound soundEat_;
  Handle<Fish> foodScript_;
};

// The Piranha eats Goldies, and the Terrijaw eats Piranhas.
Fish& BuildCarnivore(SceneObject& object, RigName rig);
Fish& BuildUltravore(SceneObject& object, RigName rig);

}  // namespace mirt
