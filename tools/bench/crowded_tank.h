#pragma once

namespace mirt::bench {

class DrawnGame;

// A boss fight in the kelp forest, the backdrop that costs most to draw, with 7 pets and 2 bosses.
// The game runs by its own rules: what is eaten, killed or lost is replaced between frames.
class CrowdedTank {
 public:
  CrowdedTank(DrawnGame& game, int fishCount, int itemCount);

  // Before each frame: brings the counts back, heals the bosses and works the player's finger.
  void Tend();

 private:
  void KeepFish() const;
  void KeepItems() const;
  void Tap() const;

  int fishCount_;
  int itemCount_;
  int frame_ = 0;
};

}  // namespace mirt::bench
