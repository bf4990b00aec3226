#pragma once

#include "engine/scene/component.h"
#include "engine/time/calendar.h"
#include "match3/economy/lives.h"

namespace mirt::match3 {

// Keeps the lives and the match-three's own gems while its scene is loaded, and stores them.
class InitScript : public Component {
 public:
  static inline Handle<InitScript> Instance;

  const Lives& GetLives() const { return lives_; }
  void AddLife(int count);
  void SpendLife() { AddLife(-1); }
  void RestoreLifes();

  int Gems() const { return gems_; }
  void AddGems(int count);

  void SaveCountdown() const;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnBackground() override { SaveCountdown(); }
  void OnDisable() override { SaveCountdown(); }
  void StoreLives() const;

  Lives lives_;
  Timestamp countedUntil_ = 0;
  int gems_ = 0;
};

}  // namespace mirt::match3
