#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/state/object_ids.h"
#include "core/state/progress_ids.h"
#include "engine/base/math.h"

// What a player sees and hears of a tank: the creatures with their looks, and the HUD. It holds no
// timer that the screen does not show. Places are in world units, the middle of what is drawn.
namespace mirt::playtest::tank {

// The same `id` stays with a thing for as long as it is in view, as an eye can follow it.
struct FishSeen {
  int id = 0;
  E_FishId kind = E_FishId::None;
  E_FishChildId size = E_FishChildId::Small;
  Vec2 place;
  bool isArriving = false;  // jumping in from above
  bool isEating = false;    // its mouth at work
  bool isGrey = false;      // pale: it has gone without food too long
  bool isDead = false;      // upside down
  bool isHeld = false;      // in the grip or the mouth of a pet
  bool isGlowing = false;   // bright, as before a coin
};

struct PelletSeen {
  int id = 0;
  E_FoodQuality quality = E_FoodQuality::One;
  Vec2 place;
  bool isMelting = false;  // on the floor
};

struct CoinSeen {
  int id = 0;
  E_MoneyId kind = E_MoneyId::Coin1;
  Vec2 place;
};

struct BossSeen {
  int id = 0;
  E_BossId kind = E_BossId::One;
  Vec2 place;
  float health = 1;             // the share that its bar shows
  bool isArriving = false;      // still falling in
  bool isGhostly = false;       // see-through
  bool isSecondAttack = false;  // in the clip of its other attack
  bool isDead = false;
};

struct SlotSeen {
  bool shows = false;
  bool isOpen = false;      // its icon and tag show
  bool hasPadlock = false;  // it will open during the level
  std::optional<E_FishId> fish;
  int price = 0;      // the number on its tag; 0 for none
  std::string label;  // what the tag says when it is no number
  // The number that its picture or badge stands for: the next food, the next food quantity, the
  // next gun, or the keys of the chest already bought.
  int level = 0;
};

struct TankView {
  double time = 0;  // game seconds, as a watch beside the screen would tell
  Box water;        // inside the glass
  std::vector<FishSeen> fish;
  std::vector<PelletSeen> pellets;
  std::vector<CoinSeen> coins;
  std::vector<BossSeen> bosses;
  std::vector<int> bullets;  // the shots in flight

  std::optional<int> money;     // the coin bar of the run
  std::optional<int> diamonds;  // the bar of a Zen tank, which has no coins of its own
  std::optional<int> score;
  std::optional<float> clock;  // the seconds that a rush scene's dial shows
  std::array<SlotSeen, 7> slots;
  bool showsGun = false;
  bool isGunOn = false;
  bool showsGunOffer = false;

  std::string toast;
  bool isWarning = false;  // the toast says that a wave is coming
  std::vector<std::string> hints;
  // Seconds since the warning sounded and since the roar, when that was lately.
  std::optional<float> warningHeard;
  std::optional<float> roarHeard;

  bool isPlaying = false;  // nothing covers the water
  bool showsWin = false;
  bool showsLoss = false;
};

TankView SeeTank();
// The time that `SeeTank` would give, for a look at the watch alone.
double TankClock();

const SlotSeen& SlotOf(const TankView& view, E_ButtonToolBarId slot);

// What a press there would reach first.
struct Under {
  bool isWater = false;
  std::optional<E_BossId> boss;
};
Under WhatIsUnder(Vec2 place);

Vec2 PixelOf(Vec2 place);

// Only `TankView`, `Hand` and this scene's name reach the tank bot.
extern const char* const kTankScene;

}  // namespace mirt::playtest::tank
