/*
 * Brings up SDL video, a window and its OpenGL ES 3 context, and takes them down again in reverse.
 * The constructor does the work in its initializer list, where each step needs the one before it:
 * hints and video, then the window, then the context, then the event pump. A failure at any of
 * these steps throws `GraphicsError`, and what was already built is released by its owner.
 * Afterwards the methods are thin calls on the window.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/window/event_pump.h"
#include "engine/window/icon.h"

namespace mirt {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kStencilBits = 8;

[[noreturn]] void FailForNoGl() {
  throw GraphicsError(fmt::format("OpenGL ES 3 is not available ({}).", SDL_GetError()));
}

// Left to itself, SDL silently falls back to a driver that shows nothing. Without a runtime folder
// there is no Wayland, and trying it would only print a complaint.
const char* VisibleDrivers() {
  return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
}

void SetHints(bool isOffscreen) {
  // SDL tries the drivers in the order listed. At normal priority the user's own SDL_VIDEODRIVER
  // variable still wins; the override for offscreen beats it, so a tool never opens a real window.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : VisibleDrivers(),
                          isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  // SDL would otherwise invent mouse events from touches and touches from the mouse, and one press
  // would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

SDL_Window* OpenWindow(const Window::Options& options) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.mode == Window::Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.mode == Window::Mode::Offscreen) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       RoundToInt(options.size.x), RoundToInt(options.size.y), flags);
  if (!window) FailForNoGl();
  return window;
}

Vec2 Measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  getSize(window, &width, &height);
  return {width, height};
}

}  // namespace

// Holds the video subsystem for as long as the window lives. The hints go first because the driver
// is chosen during initialization. If that fails, the constructor throws and the destructor does
// not run, so nothing is quit that was not started.
class Window::Video {
 public:
  explicit Video(bool isOffscreen) {
    SetHints(isOffscreen);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    throw GraphicsError("There is no display to open a window on.");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Members are built in the order of their declaration and destroyed in reverse, so the context
// goes before the window and the window before the video. Reordering them in the class would break
// this.
Window::Window(const Options& options)
    : video_(std::make_unique<Video>(options.mode == Mode::Offscreen)),
      window_(OpenWindow(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext),
      events_(std::make_unique<EventPump>(*window_)) {
  // A null context is not passed to its deleter, so throwing here releases just the window and the
  // video.
  if (!context_) FailForNoGl();
  if (options.mode == Mode::Offscreen) return;
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  SetIcon(*window_, options.icon);
}

// Defined here because `Video` and `EventPump` are incomplete in the header, and `unique_ptr`
// needs the whole type to delete it.
Window::~Window() = default;

void Window::PollEvents(Engine& engine) { events_->Poll(engine); }

bool Window::IsHidden() const {
  // An offscreen window is created with the hidden flag, so it counts as hidden from the start.
  return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

Vec2 Window::Size() const { return Measure(window_.get(), SDL_GetWindowSize); }

Vec2 Window::DeviceSize() const { return Measure(window_.get(), SDL_GL_GetDrawableSize); }

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

void Window::ShowError(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window_.get()), message.c_str(),
                           window_.get());
}

}  // namespace mirt
