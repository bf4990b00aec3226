#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace mirt {

// The running world: scene tree, clocks, physics, input and sound. It needs no window, and there
// is one at a time. Destroying it destroys every scene object.
class Engine {
 public:
  struct Options {
    Vec2 screenSize{1280, 720};
    std::uint64_t seed = 1;
  };

  explicit Engine(const Options& options);
  Engine(const Engine&) = delete;
  ~Engine();

  // Everything that happens in one frame, but for drawing it.
  void RunFrame(float realSeconds);

  void EnterBackground();
  void EnterForeground();
  // Goes to the background for good.
  void Quit();

  // Where the services answer their requests.
  Signal<> frameBegins;
  // Where what was saved is committed. Also after going to the background and after quitting.
  Signal<> frameEnds;

 private:
  bool isInBackground_ = false;
};

// Asks for the program to end, as if the player had closed the window.
void RequestQuit();
bool IsQuitRequested();

}  // namespace mirt
