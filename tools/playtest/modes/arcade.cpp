#include "arena/scenes.h"
#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "gallery/scenes.h"
#include "playtest/start.h"

namespace mirt::playtest {
namespace {

// The first adventure levels that end with a visit to each game have just been won.
constexpr int kLevelAfterArena = 9;
constexpr int kLevelAfterGallery = 15;

std::string_view Prepare(int adventureLevel, std::string_view scene) {
  ReachAdventureLevel(adventureLevel);
  GB.SCENE_ID = CS::SCENE_ID__MINIGAME;
  return scene;
}

const Registered<Mode> kModes[] = {
    {"arena", {.prepare = [](int) { return Prepare(kLevelAfterArena, TollwickGame::kGameScene); }}},
    {"gallery", {.prepare = [](int) { return Prepare(kLevelAfterGallery, Pelltoss::kGameScene); }}},
};

}  // namespace
}  // namespace mirt::playtest
