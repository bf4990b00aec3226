/*
 * Runs the game through a playtest session and draws it offscreen, with its data in a temporary
 * folder that is deleted along with the object.
 */
#include "bench/drawn_game.h"

#include <cstdlib>
#include <filesystem>

#include <GLES3/gl3.h>

#include "bench/timing.h"
#include "engine/assets/data_file.h"

namespace mirt::bench {

DrawnGame::TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / "bench-XXXXXX") {
  // mkdtemp writes the name it chose over the X's in `path`.
  if (!mkdtemp(path.data())) playtest::Fail("cannot make {}", path);
}

// Runs after the session is gone, as `folder_` is declared before it.
DrawnGame::TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void DrawnGame::Play(std::string_view script) {
  for (const std::string_view line : Split(script, "\n")) {
    const json::Node answer = session_.Run(line);
    if (answer.Find("error")) playtest::Fail("{}", platform::NodeToJson(answer));
  }
}

void DrawnGame::Draw() {
  renderer_.Draw(window_.DeviceSize());
  // Without this wait, the time would leave out work still queued for the GPU.
  glFinish();
}

double DrawnGame::TimeFrame() {
  return MillisecondsOf([this] {
    Update();
    Draw();
  });
}

}  // namespace mirt::bench
