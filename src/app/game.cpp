#include "app/game.h"

#include <filesystem>

#include "app/scenes.h"
#include "core/state/gb.h"
#include "engine/assets/asset_name.h"
#include "engine/text/fonts.h"
#include "platform/platform.h"

namespace mirt {
namespace {

// The baker leaves it in the folder that it has filled.
constexpr const char* kBakedMarker = ".baked";

}  // namespace

std::optional<std::string> Game::FindMissingFiles() {
  std::error_code ignored;
  if (!std::filesystem::exists(AssetPath(kBakedMarker), ignored)) {
    return "The game's files are missing from " + AssetPath("");
  }
  return FindFontProblem();
}

std::unique_ptr<Game> Game::Open(const Options& options, std::string& error) {
  if (const auto problem = FindMissingFiles()) {
    error = *problem;
    return nullptr;
  }
  auto platform = platform::Platform::Open(options.platform, error);
  if (!platform) return nullptr;
  return std::unique_ptr<Game>(new Game(options, std::move(platform)));
}

Game::Game(const Options& options, std::unique_ptr<platform::Platform> platform)
    : platform_(std::move(platform)), engine_(options.engine) {
  GB = {};
  engine_.frameBegins.Connect(*this, [this] { platform_->Poll(); });
  engine_.frameEnds.Connect(*this, [this] { platform_->Commit(); });
  SetScenes(AllScenes());
  LoadScene(AllScenes().front().name);
}

Game::~Game() = default;

}  // namespace mirt
