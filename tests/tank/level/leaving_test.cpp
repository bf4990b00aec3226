/*
 * Each row of a table starts an adventure level, ends it by a win, a loss or quitting, and names
 * the scene that must follow. Where a mini game is due, the test also checks the event sent to the
 * services and goes back to the main menu.
 */
#include "support/aquarium_test.h"
#include "tank/level/manager_game.h"

namespace mirt {
namespace {

enum class Ending { Win, Loss, Quit };

struct Route {
  const char* name;
  int level;
  Ending ending;
  const char* scene;
  // Null means that the route leads to no mini game, and the test ends at its scene.
  const char* miniGame = nullptr;
};

class LeavingTest : public AquariumTest, public testing::WithParamInterface<Route> {};

TEST_P(LeavingTest, TheLevelLeadsOn) {
  const Route& route = GetParam();
  Play(fmt::format("start adventure {}\n wait 1", route.level));
  switch (route.ending) {
    case Ending::Win:
      ManagerGame::instance->WinAdventure();
      Play("wait-press ButtonCollect\n wait-press StageComplete/ButtonClaim");
      break;
    case Ending::Loss:
      // Destroying a fish changes the global list, so the loop walks a list of its own.
      for (const Entity* fish : EntityList(GB.fishCurrent_All)) fish->fishComp->DestroyManually();
      Play("wait-press StageFailed/ButtonQuit");
      break;
    case Ending::Quit:
      Play("press ButtonPause\n wait-press StagePause/ButtonQuit");
      break;
  }
  Play(fmt::format("until {}", route.scene));
  if (!route.miniGame) return;
  // Doubled braces come out of `fmt` as single ones, and only the lone pair takes the name of the
  // mini game.
  Play(fmt::format(R"(expect services has {{"detail": "zMinigame_Play {{\"zValue\":\"{}\"}}"}})",
                   route.miniGame));
  Play("wait-press ArcadeMenu/ButtonBack\n until MainMenu");
}

constexpr Route kRoutes[] = {
    {"WonToTheArena", 8, Ending::Win, CS::SCENE_NAME__MINI_GAME__TOLLWICK, "Tollwick"},
    {"LostToTheGallery", 14, Ending::Loss, CS::SCENE_NAME__MINI_GAME__PELLTOSS, "Pelltoss"},
    {"QuitEarnsNoMiniGame", 8, Ending::Quit, CS::SCENE_NAME__LEVEL_SELECTOR},
    {"TheLevelBeforeEarnsNone", 13, Ending::Win, CS::SCENE_NAME__LEVEL_SELECTOR},
    {"ARewardWaitsInTheMenu", 9, Ending::Win, CS::SCENE_NAME__MAIN_MENU},
    {"TheLastLevel", 45, Ending::Win, CS::SCENE_NAME__MAIN_MENU},
};
// The names become test names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(, LeavingTest, testing::ValuesIn(kRoutes),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace mirt
