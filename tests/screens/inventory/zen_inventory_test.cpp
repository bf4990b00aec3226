/*
 * Plays the inventory of a Zen tank through its buttons, then checks that the pets and fish
 * already swimming in the tank follow at once, without the tank being entered again.
 */
#include "core/state/gb.h"
#include "engine/text/text.h"
#include "support/play_test.h"
#include "tank/entities/entity_final.h"
#include "tank/entities/name_fish.h"
#include "tank/entities/roster.h"
#include "tank/level/manager_game.h"

namespace mirt {
namespace {

class ZenInventoryTest : public PlayTest {};

TEST_F(ZenInventoryTest, ASwimmingPetTakesItsNewStarAtOnce) {
  Play(R"(start zen
          set GB.level 5
          set GB.PETS_INFO.1150001.dna 30
          wait-press Slot2
          wait-press Cells/PetDropMoney
          press InventoryPet/ButtonBack
          until-gone InventoryPet)");
  // Read after the first visit has put the pet in the tank; the upgrade below must shorten this
  // rest on the pet that is already swimming.
  const float rest = FindPet(E_PetId::DropMoney)->finalRest;
  Play("wait-press Slot2\nwait-press Cells/PetDropMoney\npress ButtonUpgrade");
  EXPECT_LT(FindPet(E_PetId::DropMoney)->finalRest, rest);
}

TEST_F(ZenInventoryTest, AFishHasOneTagAndItFollowsItsName) {
  Play(R"(start zen
          wait-press Slot1
          wait-press Fish1
          press ButtonHide
          press ButtonHide
          press ButtonRename
          wait 1
          type !
          key Return
          until-gone PopupInput)");
  // The typed "!" is added to the name already in the field, which gives "Goldie!". Hiding twice
  // must not leave a second tag behind.
  const auto& tags = ManagerGame::instance->listNameFish;
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_EQ(tags[0]->textNameFish->GetText(), "Goldie!");
}

}  // namespace
}  // namespace mirt
