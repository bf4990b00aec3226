#include "core/fx/timer_count_down.h"
#include "core/state/gb.h"
#include "playtest/source.h"
#include "screens/hud/hud.h"
#include "tank/level/manager_game.h"

namespace mirt::playtest {
namespace {

// The seconds left on a rush scene's clock. A test may set them, rather than play them out.
TimerCountDown& Clock() {
  if (!ManagerGame::instance || GB.modeGame != E_Mode::Rush) Fail("no rush scene is being played");
  return *ManagerGame::instance->hud->timerCountDown;
}

json::Node GetSeconds(std::string_view path) {
  return Descend(json::ToNode(Clock().timeValue), path);
}

void SetSeconds(std::string_view path, const json::Node& value) {
  Assign(Clock().timeValue, path, value);
}

const Registered<Source> kSource("rush", {GetSeconds, SetSeconds});

}  // namespace
}  // namespace mirt::playtest
