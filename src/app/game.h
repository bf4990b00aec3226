#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/loop/engine.h"
#include "platform/options.h"

namespace mirt {

namespace platform {
class Panels;
class Platform;
}  // namespace platform

// The whole game but for its window: the services, the engine and the scenes, about to load the
// first of them. The real program and the tools both run it.
class Game : public Tracked {
 public:
  struct Options {
    Engine::Options engine;
    platform::Options platform;
  };

  // Says which assets or fonts are not installed.
  static std::optional<std::string> FindMissingFiles();
  // Null when the game cannot run; `error` then says why, in one line for the player.
  static std::unique_ptr<Game> Open(const Options& options, std::string& error);
  ~Game();

  Engine& GetEngine() { return engine_; }

 private:
  Game(const Options& options, std::unique_ptr<platform::Platform> platform);

  // In this order, so that the services outlive the scene objects that use them.
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<platform::Panels> panels_;
  Engine engine_;
};

}  // namespace mirt
