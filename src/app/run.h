#pragma once

#include <optional>

#include "app/game.h"

namespace mirt {

struct RunOptions {
  Game::Options game;
  std::optional<Vec2> size;
  bool isFullscreen = false;
};

// Plays until the player leaves. False, after one logged line, when the game cannot start.
bool RunInWindow(RunOptions options);

}  // namespace mirt
