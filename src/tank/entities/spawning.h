#pragma once

#include <memory>

#include "core/state/object_ids.h"
#include "engine/base/math.h"

namespace mirt {

class Fish;
struct M_FishSaved;

// As a position, lets the newcomer pick a place near the middle of the tank.
inline constexpr Vec2 kAnywhere{-1, -1};

struct FishArrival {
  Vec2 position = kAnywhere;  // not read when it jumps in
  bool isJumpIn = false;
  bool isFoodForVTTank = false;
};

namespace UtilsMirt {

// A numbered record that is in no list yet.
std::shared_ptr<M_FishSaved> CreateFishSaved();

// A new fish, whose record joins the run. None, with an error, for an identifier that is no fish.
Fish* AddNewFish(E_FishId fishId, const FishArrival& arrival = {});

// The fish of a record that is in the run already: one that was saved, or one just bought.
Fish* RestoreFish(std::shared_ptr<M_FishSaved> record, bool isJumpIn = false);

// Enters a fish in the live lists, or takes it out of them and out of the run.
void ArrangeFish(Fish& fish, bool isRemoved);

}  // namespace UtilsMirt
}  // namespace mirt
