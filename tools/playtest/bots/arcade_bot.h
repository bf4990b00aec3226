#pragma once

#include "arcade/arcade_game.h"
#include "engine/scene/scene.h"
#include "playtest/bot.h"
#include "playtest/source.h"

namespace mirt::playtest {

// An arcade game cannot be won: it goes on until its result panel shows.
template <class Controller>
class ArcadeBot : public Bot {
 public:
  Standing Judge() override {
    if (!game) return {.isOver = true};  // It has been started again.
    return {.isOver = game->gameOverCanvas->IsActive(), .score = game->Score()};
  }

 protected:
  Handle<Controller> game = FindInScene<Controller>();
};

inline Answer DescribeArcadeGame() {
  const auto& game = *FindInScene<arcade::ArcadeGame>();
  return Answer()
      .Add("score", game.Score())
      .Add("level", game.CurrentLevel() + 1)
      .Add("isGameOver", game.IsGameOver());
}

}  // namespace mirt::playtest
