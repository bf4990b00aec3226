#include "playtest/source.h"
#include "tank/level/manager_game.h"

namespace mirt::playtest {
namespace {

ManagerGame& Level() {
  if (!ManagerGame::instance) Fail("no tank is being played");
  return *ManagerGame::instance;
}

json::Node GetField(std::string_view path) {
  return Descend(json::ToNode(*Level().mGameSaved), path);
}

void SetField(std::string_view path, const json::Node& value) {
  Assign(*Level().mGameSaved, path, value);
}

const Registered<Source> kSource("run", {GetField, SetField});

}  // namespace
}  // namespace mirt::playtest
