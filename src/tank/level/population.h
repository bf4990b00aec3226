#pragma once

namespace mirt {

class ManagerGame;

// Fills the tank with fish, pets, bosses, pellets and coins: the saved ones, or a new run's.
void Populate(ManagerGame& level, bool isResumed);

// The fish that an adventure level or a rush scene begins with.
void AddStartingFish(bool isJumpIn);

}  // namespace mirt
