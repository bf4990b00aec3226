#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"

union SDL_Event;
struct SDL_Window;

namespace mirt {

class Engine;

// Turns the system's events into the engine's.
class EventPump {
 public:
  explicit EventPump(SDL_Window& window) : window_(window) {}

  void Poll(Engine& engine);

 private:
  void OnWindow(const SDL_Event& event, Engine& engine);
  void OnMouse(const SDL_Event& event);
  void OnFinger(const SDL_Event& event);
  void OnKey(const SDL_Event& event);

  Vec2 WindowSize() const;
  // From the window's points, y down, to screen pixels, y up.
  Vec2 ToScreen(Vec2 point) const;

  SDL_Window& window_;
  // The first finger down is the pointer until it lifts; others do nothing meanwhile.
  std::optional<std::int64_t> finger_;
};

}  // namespace mirt
