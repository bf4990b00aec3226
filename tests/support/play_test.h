#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/data_file.h"
#include "engine/base/log.h"
#include "engine/render/surround.h"
#include "engine/scene/scene_object.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace mirt {

// The whole game on a fresh profile, for tests that mix playtest's commands with C++: tables of
// cases, or a look inside a component. A logged error fails the test.
class PlayTest : public testing::Test {
 protected:
  PlayTest() {
    std::string folder = testing::TempDir() + "play-test-XXXXXX";
    options.game.platform.dataDir = mkdtemp(folder.data());
  }

  ~PlayTest() override {
    EXPECT_THAT(session_ ? session_->Errors() : TakeLoggedErrors(), testing::IsEmpty());
    session_.reset();
    std::filesystem::remove_all(options.game.platform.dataDir);
  }

  // Launched at its first use, so a test may change `options` before.
  playtest::Session& GetSession() { return session_ ? *session_ : session_.emplace(options); }

  // As a player would. The next command launches it again, with `options` as they are by then.
  void CloseGame() {
    if (!session_) return;
    session_->GetEngine().Quit();
    EXPECT_THAT(session_->Errors(), testing::IsEmpty());
    session_.reset();
  }

  // For the next launch.
  void WriteSettings(std::string_view json) const {
    std::ofstream(options.game.platform.dataDir + "/settings.json") << json;
  }

  // Runs commands, one a line, and returns the last answer. One that fails fails the test.
  json::Node Play(std::string_view script) {
    json::Node answer;
    for (const std::string_view line : Split(script, "\n")) {
      if (playtest::Arguments(line).IsEmpty()) continue;
      answer = GetSession().Run(line);
      if (answer.Find("error")) ADD_FAILURE() << platform::NodeToJson(answer);
    }
    return answer;
  }

  // Where the rectangle of the one object of that name that shows lies, in screen pixels from the
  // bottom left, with any part of it that is off the screen or cut by a clip.
  static Box ScreenBoxOf(std::string_view name) {
    const SceneObject& object = *playtest::FindOne(name).object;
    return SurroundOf(object).PixelsToScreen(object).Bounds(object.FindRect()->LocalBox());
  }

  playtest::Session::Options options;

 private:
  std::optional<playtest::Session> session_;
};

}  // namespace mirt
