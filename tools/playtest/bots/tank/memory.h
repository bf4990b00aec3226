#pragma once

#include <map>
#include <optional>
#include <vector>

#include "playtest/tank_view.h"

namespace mirt::playtest::tank {

// What a player keeps in mind from one look at the tank to the next, and what they guess from it:
// when each fish last ate, how fast things move, what the toolbar has sold, when the waves come.
class Memory {
 public:
  void Watch(const TankView& view);

  const TankView& Now() const { return now_; }
  double Time() const { return now_.time; }

  Vec2 VelocityOf(int id) const;
  Vec2 PlaceIn(int id, Vec2 place, float seconds) const { return place + VelocityOf(id) * seconds; }

  // Seconds since it was last seen to eat, or since it came, when it has not eaten yet.
  float SinceMeal(const FishSeen& fish) const;
  bool HasEaten(const FishSeen& fish) const;
  // Whether it is likely to want food `ahead` seconds from now.
  bool IsHungry(const FishSeen& fish, float ahead = 0) const;
  // Pale, or pulsing between pale and its colour.
  bool IsPale(const FishSeen& fish) const;
  // Seconds that it has been pale without a meal; 0 while it has colour.
  float SincePale(const FishSeen& fish) const;
  // A guess of the seconds that it has left.
  float SecondsToStarve(const FishSeen& fish) const;

  // A pellet was dropped before its mouth.
  void Served(int fishId);
  // Pellets that this hand dropped and that are still about.
  int OwnPellets() const;
  void Dropped(Vec2 place);

  // The gun: whether the next press is likely to shoot.
  void Fired();
  bool IsGunLoaded() const;
  float SecondsToReload() const;

  // Purchases that the bot made on a slot.
  void Bought(E_ButtonToolBarId slot);
  int TimesBought(E_ButtonToolBarId slot) const { return bought_[static_cast<int>(slot)]; }
  // Fish of a kind that were bought and have not yet been seen jumping in.
  int Ordered(E_FishId kind) const;

  // The price on the slot, or the last that it showed: the gun's stays under its arrows.
  int PriceOf(E_ButtonToolBarId slot) const { return prices_[static_cast<int>(slot)]; }
  // What the toolbar has shown lately, kept while a slot is closed.
  int FoodQuality() const { return food_; }  // 1 for the first
  int FoodQuantity() const { return quantity_; }
  int GunLevel() const { return gun_; }

  // Coins a second, from the rises of the coin bar.
  float Income() const;

  bool IsFighting() const;
  // Before its button shows, the gun still comes on by itself for a wave, and goes off after it.
  bool IsGunOn() const { return now_.showsGun ? now_.isGunOn : IsFighting(); }
  bool HasSeenWave() const { return firstWarning_.has_value(); }
  bool HasFoughtWave() const { return waveEnded_.has_value(); }
  // Whether a wave may well be announced within `seconds`, or has been and has not yet come.
  bool IsWaveNear(float seconds) const;

 private:
  struct FishMind {
    double firstSeen = 0;
    std::optional<double> lastMeal;
    std::optional<double> paleSince;
    double lastGrey = 0;
    bool hasColour = true;
    E_FishId kind = E_FishId::None;
  };
  struct Track {
    Vec2 place;
    double time = 0;
    Vec2 velocity;
  };

  void WatchFish(const TankView& view);
  void WatchPellets(const TankView& view);
  void WatchToolbar(const TankView& view);
  void WatchWaves(const TankView& view);
  void WatchGun(const TankView& view);
  bool HasNewBullet(const TankView& view) const;
  void Move(int id, Vec2 place);
  float HungerSeconds(const FishSeen& fish) const;
  float& HungerOf(const FishSeen& fish);
  void WatchServings(const TankView& view);

  TankView now_;
  bool hasLooked_ = false;
  double start_ = 0;
  std::map<int, FishMind> fish_;
  std::map<int, Track> tracks_;
  // Seconds from a meal to hunger, by kind and size, as far as they have been seen.
  std::map<std::pair<E_FishId, E_FishChildId>, float> hunger_;
  struct Serving {
    double time = 0;
    float sinceMeal = 0;
  };
  std::map<int, Serving> served_;

  std::vector<Vec2> drops_;  // presses that should have given a pellet
  std::vector<double> dropTimes_;
  std::vector<int> ownPellets_;

  std::optional<double> shotTried_;
  std::vector<int> bulletsBefore_;
  std::optional<double> lastShot_;
  float reload_ = 0.2f;

  std::array<int, 7> bought_{};
  struct Order {
    E_FishId kind = E_FishId::None;
    double time = 0;
  };
  std::vector<Order> orders_;
  std::array<int, 7> prices_{};
  int food_ = 1;
  int quantity_ = 1;
  int gun_ = 1;
  bool wasFoodOpen_ = false;
  bool wasQuantityOpen_ = false;
  bool wasGunOpen_ = false;

  std::optional<int> lastMoney_;
  std::vector<std::pair<double, int>> earnings_;

  std::optional<double> firstWarning_;
  std::optional<double> lastWarning_;
  std::optional<double> waveEnded_;
  std::optional<double> lastCalm_;
  bool wasFighting_ = false;
};

}  // namespace mirt::playtest::tank
