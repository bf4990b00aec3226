#pragma once

#include "core/state/ids.h"
#include "engine/assets/asset_name.h"
#include "engine/physics/collider.h"

namespace mirt {

// What a boss does when its wait for the next attack is over.
enum class Tactic {
  Hunts,       // swims after a fish, and attacks when it gets there
  Alternates,  // attacks where it is; in later levels, now and then with its second attack
  Fences,      // makes its second attack; the first is for fish that come close
};

// Its timers in seconds and its speeds, before the level's difficulty scales them.
struct BossPace {
  float attackLower;
  float attackUpper;
  float rest;
  float velocityMax;
  float force;
};

// Units from the boss's position at scale 1, as the art faces. Of a collider only the shape is
// read, and an empty one is left out.
struct BossShape {
  RigName rig;
  bool facesRight = true;
  float scale = 1;
  float barHeight = 0;
  ColliderOptions solid;
  ColliderOptions weakness;
  ColliderOptions attackArea;  // a fish in it is attacked
  ColliderOptions weapon;      // a fish in it is hit
};

struct BossKind {
  E_LevelId firstLevel;
  E_MoveId moveId;
  Tactic tactic;
  BossPace pace;
  bool needsFish = false;  // it does not attack in an empty tank
  bool lunges = false;     // it leaves its idle pose to chase, and hangs still while it rests
  bool turns = true;       // false for art that faces the player
  BossShape shape;
};

// A walker's position is this far above its feet.
inline constexpr float kWalkerHeight = 1;

const BossKind& KindOfBoss(E_BossId id);

}  // namespace mirt
