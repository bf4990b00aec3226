#pragma once

#include <string_view>
#include <vector>

#include "core/state/ids.h"
#include "core/state/record.h"
#include "playtest/registry.h"

namespace mirt {
struct M_PetSaved;
}

namespace mirt::playtest {

class Session;

// What `start MODE [LEVEL]` does for one mode, registered from a file of its own in modes/:
//
//   std::string_view Prepare(int level) {
//     ReachAdventureLevel(level);
//     GB.modeGame = E_Mode::Adventure;
//     GB.SCENE_ID = CS::SCENE_ID__MIRT_ADVENTURE;
//     return CS::SCENE_NAME__GAME;
//   }
//   const Registered<Mode> kMode("adventure", {.levels = kAllLevels.size(), .prepare = Prepare});
struct Mode {
  int levels = 1;
  // Runs on the splash, once start-up has finished. Stores what the mode needs, sets what its
  // button would, and gives the scene to load.
  std::string_view (*prepare)(int level);
  // Optional: goes on from that scene, for a mode that has a menu of its own.
  void (*enter)(Session& session, int level) = nullptr;
};

// The furthest adventure level at which each mode opens.
inline constexpr int kLevelForMatch3 = 7;
inline constexpr int kLevelForZen = 10;
inline constexpr int kLevelForRush = 19;
inline constexpr int kLevelForPairs = 28;
inline constexpr int kLevelForMatch3Rush = 37;

// Stores the progress of a player who has won every earlier level with one star and has seen every
// guide. The adventure has the pets that the level selector gives, or the newest where there is a
// choice, rush the newest, and no run waits to be resumed.
void ReachAdventureLevel(int level);

// As many as there are slots for.
std::vector<E_PetId> NewestPets();
SharedList<M_PetSaved> NewestPetRecords();

// Lets frames pass until the scene is loaded and its transition lets presses through.
void AwaitScene(Session& session, std::string_view scene);

}  // namespace mirt::playtest
