#include <algorithm>

#include "core/scenes/navigation.h"
#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "core/state/id_names.h"
#include "core/utils/format.h"
#include "engine/scene/scene.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "playtest/start.h"
#include "screens/inventory/pet_selection.h"
#include "screens/menu/adventure_entry.h"

// `adventure LEVEL` plays on from the furthest level as a player does, by presses alone.
namespace mirt::playtest {
namespace {

constexpr int kMostTries = 5;
constexpr float kPatience = 30;
// For a screen's panels to slide in.
constexpr float kGlanceSeconds = 1;

// Runs a line of a script, whose failure is the caller's.
void Do(Session& session, const std::string& line) {
  const json::Node answer = session.Run(line);
  if (const json::Node* error = answer.Find("error"))
    Fail("{}: {}", line, platform::NodeToJson(*error));
}

void Press(Session& session, std::string_view name) {
  Do(session, fmt::format("wait-press {}", name));
}

void PressIfShown(Session& session, std::string_view name) {
  if (Shows(name)) Press(session, name);
}

void CloseAdvertisement(Session& session) {
  if (!Shows("AdCard")) return;
  Press(session, "AdCard/ButtonClose");
  Do(session, "until-gone AdCard");
}

void AwaitNextScene(Session& session) {
  const std::string scene(SceneName());
  const auto hasLeft = [&] { return SceneName() != scene; };
  if (session.WaitUntil([&] { return hasLeft() || Shows("AdCard"); }, kPatience))
    CloseAdvertisement(session);
  if (!session.WaitUntil(hasLeft, kPatience)) Fail("nothing leads on from {}", scene);
  AwaitScene(session, std::string(SceneName()));
  CloseAdvertisement(session);
}

void ChooseNewestPets(Session& session) {
  const std::vector<E_PetId> wanted = NewestPets();
  const auto toggle = [&](E_PetId pet) { Press(session, fmt::format("Cells/Pet{}", NameOf(pet))); };
  for (const E_PetId pet : pet_selection::Chosen()) {
    if (std::ranges::count(wanted, pet) == 0) toggle(pet);
  }
  for (const E_PetId pet : wanted) {
    if (!pet_selection::Contains(pet)) toggle(pet);
  }
  Press(session, "InventoryPet/ButtonPlay");
}

// One scene nearer to the tank: from a mini-game's menu, the main menu or the selector.
void StepTowardsTank(Session& session) {
  if (SceneName() == CS::SCENE_NAME__MAIN_MENU) {
    Press(session, "ButtonAdventure");
  } else if (SceneName() == CS::SCENE_NAME__LEVEL_SELECTOR) {
    Press(session, "Level" + UtilsMirt::GetLevelName(GB.levelMax));
  } else {
    Press(session, "ButtonBack");
  }
  if (!UtilsMirt::IsLeavingScene()) {
    session.Wait(kGlanceSeconds);
    PressIfShown(session, "PopupGuideGameplay/ButtonPlay");
    PressIfShown(session, "PopupAlert/ButtonOk");  // Goes on with a stored run.
    if (Shows("InventoryPet")) ChooseNewestPets(session);
  }
  AwaitNextScene(session);
}

void LeaveResult(Session& session) {
  Press(session, Shows("StageComplete") ? "StageComplete/ButtonClaim" : "StageFailed/ButtonQuit");
  AwaitNextScene(session);
}

// Gives the number of tries that it took.
int Win(Session& session, E_LevelId level) {
  for (int tries = 1; tries <= kMostTries; ++tries) {
    while (SceneName() != CS::SCENE_NAME__GAME) StepTowardsTank(session);
    Do(session, "bot");
    // When the bot's time has run out, the next try plays on.
    if (!Shows("StageComplete") && !Shows("StageFailed")) continue;
    LeaveResult(session);
    if (StarsOf(level) > 0) return tries;
  }
  Fail("{} was not won in {} tries", UtilsMirt::GetLevelName(level), kMostTries);
}

void Adventure(Session& session, Arguments& arguments, Answer& answer) {
  const int last = arguments.IntegerOr(ToInt(GB.levelMax));
  if (last < 1 || last > static_cast<int>(kAllLevels.size())) Fail("there is no level {}", last);
  const double start = RealTime();
  int retries = 0;
  while (StarsOf(kAllLevels[last - 1]) == 0) retries += Win(session, GB.levelMax) - 1;
  answer.Add("scene", SceneName())
      .Add("retries", retries)
      .Add("seconds", static_cast<float>(RealTime() - start));
}

const Registered<Command> kCommand("adventure", Adventure);

}  // namespace
}  // namespace mirt::playtest
