#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "playtest/tank_view.h"

// Where in the tank the bot puts its finger. All positions are world units.
namespace mirt::playtest::tank {

class Census;
class Memory;

// Whether a press there reaches the water and nothing on top of it.
bool IsOpenWater(Vec2 point);
// Whether a press there is far enough from the Cloner not to land on it.
bool IsClearOfCloner(const Memory& memory, Vec2 point);

struct Serving {
  Vec2 point;
  int fishId = 0;
};

// Before the mouth of the fish that needs a pellet most.
std::optional<Serving> FeedingPoint(const Memory& memory, const Census& census);
// Above the Glutton, which goes for pellets before fish, and is hurt by each more than by shots.
std::optional<Vec2> BaitPoint(const Memory& memory);
bool IsBaitWanted(const TankView& view);
// For the press that starts a drag when nobody is hungry: above a fish that soon will be, or else
// on the floor, where the pellet melts at once.
Vec2 SparePelletPoint(const Memory& memory, const Census& census);
// Where a shot will meet a boss.
std::optional<Vec2> ShootingPoint(const Memory& memory);
// The most urgent coins, in an order to drag through, each `legSeconds` after the last.
std::vector<Vec2> CoinRoute(const Memory& memory, const Census& census, int mostCoins,
                            float legSeconds);

}  // namespace mirt::playtest::tank
