#include "app/run.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/screen_size.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/window/window.h"

namespace mirt {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr Vec2 kDefaultSize{1280, 720};
constexpr std::chrono::milliseconds kHiddenNap{100};

// Sleeps between frames, so as to hold the frame rate at its cap.
class Pacer {
 public:
  // Returns the seconds since the last frame began.
  float WaitForFrame() {
    const auto period = std::chrono::round<SteadyClock::duration>(
        Duration(1.0f / static_cast<float>(FrameRateCap())));
    // A late frame is not made up for.
    due_ = std::max(due_ + period, SteadyClock::now());
    std::this_thread::sleep_until(due_);
    const auto now = SteadyClock::now();
    return Duration(now - std::exchange(last_, now)).count();
  }

 private:
  SteadyClock::time_point last_ = SteadyClock::now();
  SteadyClock::time_point due_;
};

void Play(Engine& engine, Window& window, Renderer& renderer) {
  audio::OpenDefaultDevice();
  for (Pacer pacer; !IsQuitRequested();) {
    const float seconds = pacer.WaitForFrame();
    window.PollEvents(engine);
    audio::SetWindowHidden(window.IsHidden());
    // The game stands still while nobody can see it.
    if (window.IsHidden()) {
      std::this_thread::sleep_for(kHiddenNap);
      continue;
    }
    engine.RunFrame(seconds);
    renderer.Draw(window.DeviceSize());
    window.Present();
  }
  engine.Quit();
}

}  // namespace

bool RunInWindow(RunOptions options) {
  try {
    if (const auto problem = Game::FindMissingFiles()) {
      LogError("{}", *problem);
      return false;
    }
    Window window(
        {.title = "MIRT BRASK",
         .icon = "title/Icon"_sprite,
         .size = options.size.value_or(kDefaultSize),
         .mode = options.isFullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed});
    Renderer renderer;
    options.game.engine.screenSize = options.size.value_or(ScreenWithin(window.Size()));

    std::string error;
    const auto game = Game::Open(options.game, error);
    if (!game) {
      LogError("{}", error);
      // Started from a menu, the player would otherwise see a window come and go.
      window.ShowError(error);
      return false;
    }
    Play(game->GetEngine(), window, renderer);
    return true;
  } catch (const GraphicsError& error) {
    LogError("{}", error.what());
    return false;
  }
}

}  // namespace mirt
