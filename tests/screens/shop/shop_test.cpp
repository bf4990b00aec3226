#include <fmt/core.h>

#include "core/state/gb.h"
#include "core/utils/format.h"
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

// Five seconds must not read as if the last digit of fifty were cut off.
TEST_F(ShopTest, TheCountdownOfTheRareFishHasTwoDigitsForItsMinutesAndSeconds) {
  Open("TabFish");
  Play(fmt::format("clock +{}", GB.dateNext - CalendarNow() - (17 * 3600 + 2 * 60 + 6)));
  Play(R"(expect-within 2 text.CellFish2/Niche/Countdown "17:02:05"
          expect text.CellFish6/Niche/Countdown "17:02:05")");
}

}  // namespace
}  // namespace mirt
