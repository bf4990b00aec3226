#include <algorithm>

#include "core/audio/sound.h"
#include "core/state/gb_fields.h"
#include "engine/scene/scene.h"
#include "playtest/source.h"
#include "tank/rules/displays.h"

namespace mirt::playtest {
namespace {

// Calls `use(field, pathBelowIt)` for the field of `GB` that the path starts with.
template <class Use>
void WithField(std::string_view path, Use use) {
  const auto [wanted, below] = FirstStep(path);
  bool isFound = false;
  ForEachField(GB, [&](std::string_view name, auto& field) {
    if (name != wanted) return;
    isFound = true;
    use(field, below);
  });
  if (!isFound) Fail("GB has no field \"{}\"", wanted);
}

json::Node GetField(std::string_view path) {
  json::Node value;
  WithField(path, [&](const auto& field, std::string_view below) {
    value = Descend(json::ToNode(field), below);
  });
  return value;
}

// Fields that only start-up reads: the frame rate is capped and the texts are translated once, and
// later only the settings change them. The game would never see a value set here.
constexpr std::string_view kReadAtStartUp[] = {"FPS", "language"};

void SetField(std::string_view path, const json::Node& value) {
  const std::string_view field = FirstStep(path).first;
  if (std::ranges::find(kReadAtStartUp, field) != std::end(kReadAtStartUp))
    Fail("GB.{} is read only at start-up: change it in the settings, or store it and restart",
         field);
  WithField(path, [&](auto& field, std::string_view below) { Assign(field, below, value); });
  // The bars show the diamonds again only when the game changes them, and the mixer takes the
  // volumes only from the settings and at a scene's start.
  if (field == "moneyYellow") UtilsMirt::UpdateBarMoneyYellowUI(false);
  if (field == "settingSoundDetail" || field == "settingMusicDetail") UpdateVolumeMixer();
}

json::Node GetBoard(std::string_view path) {
  const BoardSource* board = Registered<BoardSource>::Find(SceneName());
  if (!board) Fail("the scene {} has no board", SceneName());
  return Descend(board->get(), path);
}

const Registered<Source> kSources[] = {{"GB", {GetField, SetField}}, {"board", {GetBoard}}};

}  // namespace
}  // namespace mirt::playtest
