/*
 * Gives each target a temporary folder and a game that is launched on demand. GetSession starts
 * the game with the options of that moment, so a change to them counts only after EmptyFolder or
 * CloseGame has ended the session. Play and CloseGame turn failed commands and logged errors into
 * failures.
 */
#include "fuzz/target.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/data_file.h"

namespace mirt::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 10;

}  // namespace

Target::Target() {
  std::string folder = fs::temp_directory_path() / "fuzz-XXXXXX";
  // mkdtemp replaces the X letters in place, so the string then holds the real path.
  if (!mkdtemp(folder.data())) Fail("cannot make {}", folder);
  options.framesPerSecond = kFramesPerSecond;
  options.game.platform.dataDir = folder;
  // An input may name any folder and any address.
  options.game.platform.cloudDir = folder + "/cloud";
  options.game.platform.outside.isNetworkOn = false;
  EmptyFolder();
}

Target::~Target() {
  session_.reset();
  std::error_code ignored;
  // The error code keeps remove_all from throwing file errors out of a destructor.
  fs::remove_all(Folder(), ignored);
}

playtest::Session& Target::GetSession() { return session_ ? *session_ : session_.emplace(options); }

void Target::Play(std::string_view script) {
  for (const std::string_view line : Split(script, "\n")) {
    const json::Node answer = GetSession().Run(line);
    if (answer.Find("error")) Fail("{}", platform::NodeToJson(answer));
  }
}

void Target::CloseGame(std::optional<std::string_view> excused) {
  GetSession().GetEngine().Quit();
  // Copied after Quit, to include what closing down logs, and before the reset, which destroys the
  // session.
  const std::vector<std::string> errors = GetSession().Errors();
  session_.reset();
  for (const std::string& error : errors) {
    if (!excused || error.find(*excused) == error.npos) Fail("the game logged: {}", error);
  }
}

void Target::EmptyFolder() {
  session_.reset();
  fs::remove_all(Folder());
  // Makes the data folder again as well, as the parent of the cloud's.
  fs::create_directories(options.game.platform.cloudDir);
}

}  // namespace mirt::fuzz
