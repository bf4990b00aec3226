/*
 * Gives the Mom her own body and unlocks slots by level as she grows, leaving the eating and
 * growing to PelletEater.
 */
#include "creatures/fish/mom.h"

#include "core/state/gb.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/creature_body.h"
#include "tank/level/manager_game.h"

namespace mirt {
namespace {

constexpr Vec2 kBodyCentre{-0.12f, 0.69f};
constexpr E_LevelId kFirstLevelWithSecondSlot = E_LevelId::_4_2;

}  // namespace

void Mom::InitFishXtra() {
  PelletEater::InitFishXtra();
  // A restored fish keeps the flag from its save, so loading does not mark its next drop as the
  // first again.
  if (!IsRestored()) mFishSaved->isFirstTimeDrop = true;
}

void Mom::UnlockSlotsForMedium() { ManagerGame::instance->UnlockSlot(E_ButtonToolBarId::Slot1); }

void Mom::UnlockSlotsForLarge() {
  ManagerGame& game = *ManagerGame::instance;
  if (GB.levelId >= kFirstLevelWithSecondSlot) game.UnlockSlot(E_ButtonToolBarId::Slot2);
  game.UnlockSlotsFood(false);
}

Fish& BuildMom(SceneObject& object, RigName rig) {
  auto& mom = object.Add<Mom>();
  BuildFishBody(mom, {.rig = rig, .solid = {.radius = 0.75f, .offset = {0, kBodyCentre.y}}},
                {.radius = 0.95f, .offset = kBodyCentre});
  return mom;
}

}  // namespace mirt
