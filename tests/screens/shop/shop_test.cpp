#include <fmt/core.h>

#include "core/state/gb.h"
#include "core/utils/format.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "playtest/sight.h"
#include "support/play_test.h"

namespace mirt {
namespace {

class ShopTest : public PlayTest {
 protected:
  void Open(std::string_view tab) {
    Play(fmt::format("start menu 10\nwait-press BarButtonsExtra/ButtonShop\nwait-press {}", tab));
  }

  // Refused below the level, then bought once by a double press, for the price that was shown.
  void ExpectSale(std::string_view cell, int price, int level) {
    SCOPED_TRACE(fmt::format("{} for {}", cell, price));
    const std::string press = fmt::format("press {}/ButtonBuy\n", cell);
    Play(fmt::format(R"(expect text.{}/ButtonBuy/Face/Text "{}")", cell,
                     UtilsMirt::FormatNumberMoney(price)));
    GB.moneyYellow = kPurse;
    if (level > 1) {
      GB.level = level - 1;
      Play(press);
      EXPECT_EQ(GB.moneyYellow, kPurse);
    }
    GB.level = level;
    Play(press + press + "wait 0.7");
    EXPECT_EQ(GB.moneyYellow, kPurse - price);
  }

  static constexpr int kPurse = 500000;
};

TEST_F(ShopTest, EveryExtraSellsOutAtThePricesThatItShows) {
  Open("TabExtras");
  for (int price : {50000, 80000, 90000, 100000}) ExpectSale("CellAddSlotPet", price, 1);
  for (int step = 0; step < 15; ++step)
    ExpectSale("CellAddSlotFish", 2000 * (step + 1), 15 + 10 * step);
  for (int level : {50, 100}) ExpectSale("CellAddTank", 20000, level);
  ExpectSale("CellAlienAttractor", 10000, 80);
  ExpectSale("CellFishNotExpressHungry", 5000, 90);
  ExpectSale("CellFishNotDropMoney", 5000, 100);
  Play(R"(set GB.moneyYellow 500000
          press CellAddSlotPet/ButtonBuy
          expect GB.moneyYellow 500000)");

  CloseGame();
  Play(R"(until MainMenu
          expect GB.QUANTITY_SLOT_PET 7
          expect GB.QUANTITY_SLOT_FISH_VT_TANK 25
          expect GB.QUANTITY_VT_TANK 3
          expect GB.shopMisc_IsBought [true,true,true,true,true,true])");
}

TEST_F(ShopTest, AtMidnightTheCountdownStartsAgainAndTheShownFishIsTheOneSold) {
  Open("TabFish");
  const E_FishId shown = GB.ARRAY_FISH_SHOP[2];
  Play(fmt::format("clock +{}", GB.dateNext - CalendarNow()));
  Play(R"(expect-within 2 text.CellFish3/Niche/Countdown has "23:59:"
          set GB.level 60
          set GB.moneyYellow 500000
          press CellFish3/ButtonBuy)");
  Play(fmt::format("expect GB.fishVTTank.0.0.fishId {}", ToInt(shown)));
}

// Five seconds must not read as if the last digit of fifty were cut off, and the widest fits.
TEST_F(ShopTest, TheCountdownOfTheRareFishHasTwoDigitsForItsMinutesAndSecondsAndFitsItsCard) {
  Open("TabFish");
  // The clock only goes forward, from noon, half a day before the offers change.
  const std::pair<Timestamp, std::string_view> cases[] = {{11 * 3600 + 58 * 60 + 58, "11:58:58"},
                                                          {7 * 3600 + 2 * 60 + 5, "07:02:05"}};
  for (const auto& [left, shown] : cases) {
    Play(fmt::format("clock +{}", GB.dateNext - CalendarNow() - (left + 1)));
    Play(fmt::format(R"(expect-within 2 text.CellFish2/Niche/Countdown "{0}"
                        expect text.CellFish6/Niche/Countdown "{0}")",
                     shown));
    for (const char* cell : {"CellFish2", "CellFish6"}) {
      const Text& countdown =
          *playtest::FindOne(fmt::format("{}/Niche/Countdown", cell)).object->Get<Text>();
      EXPECT_FALSE(countdown.Overflows()) << cell << " " << shown;
      EXPECT_EQ(countdown.UsedFontSize(), countdown.Style().size) << cell << " " << shown;
    }
  }
}

// The answer comes while the card shows, when the cell that asked for it may be gone: the player
// who watched is paid all the same.
TEST_F(ShopTest, AnAdvertisementAnsweredAfterItsCellIsGoneStillPays) {
  Open("TabDiamonds");
  Play("set GB.moneyYellow 0\n ads card\n wait-press CellMoney/ButtonBuy\n wait 0.5");
  Play("expect shows.AdCard true");
  playtest::FindOne("CellMoney").object->Destroy();
  Play(R"(wait 6
          expect GB.shopMoney_ButtonAds_TimesSeen 1
          expect GB.moneyYellow 100)");
}

}  // namespace
}  // namespace mirt
