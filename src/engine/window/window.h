#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_name.h"
#include "engine/base/math.h"
#include "engine/render/graphics_error.h"

struct SDL_Window;

namespace mirt {

class Engine;
class EventPump;

// A window with a current OpenGL ES 3 context. It must outlive the `Renderer` that draws into it.
class Window {
 public:
  enum class Mode {
    Windowed,
    Fullscreen,
    Offscreen,  // For tools: needs no display, and leaves the signals alone.
  };

  struct Options {
    std::string title;
    Sprite icon;
    Vec2 size{1280, 720};
    Mode mode = Mode::Windowed;
  };

  // Throws `GraphicsError` when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();

  // Feeds the input queue and tells the engine of the background. Closing the window, SIGTERM and
  // SIGINT call `RequestQuit`.
  void PollEvents(Engine& engine);

  // While this is so, there is no point in drawing.
  bool IsHidden() const;
  // In the desktop's points. Opened in full screen, it is the display's size.
  Vec2 Size() const;
  // In real pixels, of which a dense screen has more.
  Vec2 DeviceSize() const;
  // Shows what was drawn.
  void Present();
  // Waits until the player has read it.
  void ShowError(const std::string& message);

 private:
  class Video;

  std::unique_ptr<Video> video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<EventPump> events_;
};

}  // namespace mirt
