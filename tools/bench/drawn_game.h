#pragma once

#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "playtest/session.h"

namespace mirt::bench {

// The whole game on a new profile, just launched, with an offscreen window of 1280x720.
class DrawnGame {
 public:
  // Runs playtest's commands, one a line, without drawing. Throws when one fails.
  void Play(std::string_view script);
  void Update() { session_.Step(); }
  // Returns when the last pixel is filled.
  void Draw();
  // The milliseconds of one update and its picture.
  double TimeFrame();

  int DrawCalls() const { return renderer_.Stats().drawCalls; }
  Vec2 ViewSize() const { return window_.DeviceSize(); }
  playtest::Session& GetSession() { return session_; }

 private:
  struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();

    std::string path;
  };

  TemporaryFolder folder_;
  Window window_{{.mode = Window::Mode::Offscreen}};
  Renderer renderer_;
  playtest::Session session_{{.game = {.platform = {.dataDir = folder_.path}}}};
};

}  // namespace mirt::bench
