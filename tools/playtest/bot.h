#pragma once

#include <memory>

#include "playtest/hand.h"
#include "playtest/registry.h"

namespace mirt::playtest {

struct Standing {
  bool isOver = false;
  bool isWon = false;
  int score = 0;
};

// Plays one game. It may read anything, but changes the game only through its hand.
// The tank bot reads nothing but `tank::SeeTank`, what a player sees; `checks/layers` holds it so.
class Bot {
 public:
  virtual ~Bot() = default;

  // Asked every frame.
  virtual Standing Judge() = 0;
  // At most one press or drag, whenever the hand is ready for one.
  virtual void Act(Hand& hand) = 0;
};

// Registered under the name of the scene that the bot starts in:
//
//   const Registered<BotMaker> kTankBot("GameMirt", MakeBot<TankBot>);
using BotMaker = std::unique_ptr<Bot> (*)();

template <class T>
std::unique_ptr<Bot> MakeBot() {
  return std::make_unique<T>();
}

}  // namespace mirt::playtest
