#include "app/game.h"

#include <filesystem>

#include "app/panel_supplies.h"
#include "app/scenes.h"
#include "core/localization/localization.h"
#include "core/startup/built_in_values.h"
#include "core/state/cs_fish.h"
#include "core/state/cs_screen.h"
#include "core/state/gb.h"
#include "engine/assets/asset_name.h"
#include "engine/text/fonts.h"
#include "match3/scene/match3_scene.h"
#include "platform/platform.h"

namespace mirt {
namespace {

// The baker leaves it in the folder that it has filled.
constexpr const char* kBakedMarker = ".baked";

// The tools run many games in one process, and each must begin as the first did.
void ResetSharedState(const platform::Settings& settings) {
  GB = {};
  CS::DATA_FISH = {};
  match3::ResetCrosssceneData();
  SetLanguage(CS::LANGUAGE_DEFAULT);
  SetBuiltInValues(settings);
}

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
    : platform_(std::move(platform)),
      panels_(std::make_unique<platform::KitPanels>(PanelSupplies())),
      engine_(options.engine) {
  ResetSharedState(platform_->GetSettings());
  platform_->SetPanels(panels_.get());
  engine_.frameBegins.Connect(*this, [this] { platform_->Poll(); });
  engine_.frameEnds.Connect(*this, [this] { platform_->Commit(); });
  SetScenes(AllScenes());
  LoadScene(AllScenes().front().name);
}

// The cloud's last answers come while the scenes that asked can still take them.
Game::~Game() { platform_->FinishCloud(); }

}  // namespace mirt
