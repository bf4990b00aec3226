#pragma once

#include "core/state/cs_tank.h"
#include "core/state/id_names.h"
#include "creatures/bosses/boss.h"
#include "creatures/bosses/boss_spawning.h"
#include "creatures/pets/pet.h"
#include "support/aquarium_test.h"
#include "tank/entities/roster.h"

namespace mirt {

// A tank in which nothing happens but the pets' work: fish stay fed, and bosses never attack.
class PetTest : public AquariumTest {
 protected:
  // Its one fish is of a size that no pet swallows, burns, strikes, shields or sings to.
  void StartTank() { StartWith(E_FishId::Goldie, E_FishChildId::King); }

  Pet& AddPet(E_PetId id, int stars = 0) {
    GB.PETS_INFO.At(KeyOf(id)).stars = stars;
    Play(fmt::format("spawn pet.{} -3 -2", NameOf(id)));
    return ThePet(id);
  }

  static Pet& ThePet(E_PetId id) { return *FindPet(id)->petComp; }

  bool Within(float seconds, const std::function<bool()>& condition) {
    return GetSession().WaitUntil(
        [&] {
          KeepPeace();
          return condition();
        },
        seconds);
  }

  void Pass(float seconds) {
    Within(seconds, [] { return false; });
  }

 private:
  static void KeepPeace() {
    constexpr float kNever = 1000;
    for (const Entity* fish : GB.fishCurrent_All) {
      if (!fish->fishComp->mEntitySaved->isDead) fish->fishComp->DoneEat();
    }
    for (const Entity* boss : GB.bossCurrent) boss->bossComp->mBossSaved->timerGonnaAttack = kNever;
  }
};

}  // namespace mirt
