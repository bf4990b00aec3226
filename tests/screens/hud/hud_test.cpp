#include "core/state/gb.h"
#include "core/state/table_records.h"
#include "engine/scene/scene.h"
#include "screens/hud/guide_gun.h"
#include "screens/hud/live_run.h"
#include "support/play_test.h"

namespace mirt {
namespace {

using HudTest = PlayTest;

TEST_F(HudTest, TheGunChoiceSellsOneGunForAFifthInDiamonds) {
  Play("start adventure 5\nset run.moneyGreen 99999\nset GB.moneyYellow 5000");
  ManagerGame::instance->UnlockSlot(E_ButtonToolBarId::Slot6);
  Play(R"(wait-press Slot6
          press Slot6
          press Slot6
          wait-press ButtonDiamonds
          press ButtonDiamonds
          until-gone ButtonsBuyGun
          expect run.gunId 3)");
  EXPECT_EQ(GB.moneyYellow, 5000 - ManagerGame::instance->levelData->priceGun / 5);
}

TEST_F(HudTest, ASlotHintThatIsTakenOverKeepsItsOwnTime) {
  Play("start adventure 2");
  GuideGun& guide = *FindInScene<GuideGun>();
  guide.ShowGuideChest(false, "First", 3, 1);
  guide.ShowGuideChest(false, "Second", 4, 3);
  guide.HideGuideChest(3);
  Play(R"(wait 2
          expect text.GuideSlot/Words/Text "Second"
          until-gone GuideSlot 2)");
}

TEST_F(HudTest, TheFailedScreenStaysUsableUntilAnAdvertisementIsWatchedToItsEnd) {
  Play("start rush 1");
  ManagerGame::instance->ShowStageFailed();
  Play(R"(ads close
          wait-press ButtonContinue
          wait 2
          expect run.isFinished true
          ads reward
          press ButtonFreeFish
          until-gone StageFailed
          expect run.isFinished false)");

  ManagerGame::instance->ShowStageFailed();
  Play(R"(wait-press StageFailed/Content/Buttons/ButtonQuit
          until-gone StageFailed
          expect GB.lossesMirt 2
          expect services has {"action":"show","detail":"interstitial"})");
}

}  // namespace
}  // namespace mirt
