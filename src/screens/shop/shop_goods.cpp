/*
 * Fills and runs the tabs for diamonds, backdrops and extras. Each Add method builds cards from a
 * table in CS, gives them actions that hold their own copy of the item, and shows what is already
 * used up or owned. A purchase checks, takes the diamonds, stores the new ownership and only then
 * updates the card and lets the mermaid speak. Diamonds for an advertisement take a longer way:
 * they are added when the advertisement reports success, by which time the card may no longer
 * exist.
 */
#include <fmt/core.h>

#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/services/analytics.h"
#include "core/services/manager_ads.h"
#include "core/state/cs_analytics.h"
#include "core/state/cs_language.h"
#include "core/state/gb.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "screens/menu/main_menu.h"
#include "screens/popups/ads_reward.h"
#include "screens/shop/cell_shop.h"
#include "screens/shop/shop.h"
#include "screens/shop/shop_rules.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

constexpr float kPurchasedDelay = 0.6f;

// With a maximum of 5 and 2 seen, 3 are left. Callers test for 0 or less, not just 0.
int AdsLeftToday() {
  return GB.QUANTITY_BUTTON_ADS_TIMES_SEEN_MAX - GB.shopMoney_ButtonAds_TimesSeen;
}

void ShowAdsLeft(CellShop& cell) {
  if (AdsLeftToday() <= 0) {
    cell.ShowSold();
    return cell.textCountdown->SetText(Terms::Available_on_tomorrow());
  }
  // The wording depends on whether one was seen today. With a maximum of 5, the untouched card
  // gives 5 as the times per day; after two it gives 3 as the times left.
  const Term lead =
      GB.shopMoney_ButtonAds_TimesSeen > 0 ? Terms::Times_left_ : Terms::Times_per_day_;
  cell.textCountdown->SetText(fmt::format("{} {}", lead(), AdsLeftToday()));
}

// Worked out from the present count at each call, so the card and the payment agree. An extra
// without a count passes 0, which its terms ignore.
ExtraTerms NextTermsOf(const M_ShopItem& item) {
  const int* owned = CountOfExtra(item.valueMiscId).owned;
  return TermsOfExtra(item, owned ? *owned : 0);
}

void ShowExtra(CellShop& cell, const M_ShopItem& item) {
  const auto [owned, most] = CountOfExtra(item.valueMiscId);
  // Comes before the sold test, so that a card at its limit still shows the full count, such as
  // 5/5.
  if (owned) cell.textOwned->SetText(fmt::format("{}/{}", *owned, most));
  if (IsExtraSold(item.valueMiscId)) return cell.ShowSold();
  const ExtraTerms terms = NextTermsOf(item);
  cell.ShowPrice(terms.price, terms.playerLevel);
}

}  // namespace

void Shop::AddMoneyCell() {
  // Only the first entry of the table is offered, and the table must not be empty.
  const M_ShopItem pack = CS::SHOP_MONEY_MIRT.begin()->second;
  CellShop& cell = Instantiate(BuildCellMoney, Page(ShopTab::Diamonds), pack);
  const std::string info = fmt::format("{} {} {}", Terms::Get(), DiamondsText(pack.valueMoney),
                                       Terms::aby_watching_an_Ads_Video());
  cell.Init({*this, cell, [this, &cell, pack] { ActionButton_Money(cell, pack); }},
            {*this, [this, info] { Say(info); }});
  ShowAdsLeft(cell);
}

void Shop::ActionButton_Money(CellShop& cell, const M_ShopItem& pack) {
  // Looks at the count again, because the button still leads here when the card shows as sold.
  if (AdsLeftToday() <= 0) return Notify(Terms::aPlease_try_again_tomorrow());
  // Takes a handle instead of the reference, since a reference could not tell that the card has
  // gone.
  ManagerAds::ShowAdRewarded({*this, [this, shown = Handle<CellShop>(cell), pack] {
                                ActionButton_Money_ResultOk(shown, pack);
                              }});
}

void Shop::ActionButton_Money_ResultOk(Handle<CellShop> cell, const M_ShopItem& pack) {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUY_SHOP_MONEY, std::to_string(pack.valueMoney));
  if (cell) cell->Celebrate();
  // Does not depend on the card: whoever watched to the end gets the diamonds even if the shop has
  // been closed.
  UtilsMirt::AddMoneyFromAdsReward(
      pack.valueMoney, 0,
      Terms::aThank_you_for_your_time_() + "\n+" + DiamondsText(pack.valueMoney), *this);
  // Comes after the reward, so that the label is written from the latest count.
  if (cell) ShowAdsLeft(*cell);
  // The main menu has a button for advertisements too, which goes once the last one of the day is
  // used. There may be no menu at the time.
  if (AdsLeftToday() <= 0 && MainMenu::instance) MainMenu::instance->RemoveButtonAds();
}

void Shop::AddBackdropCells() {
  for (const M_ShopItem& item : CS::SHOP_TANKS) {
    CellShop& cell = Instantiate(BuildCellBackdrop, Page(ShopTab::Backdrops), item);
    cell.Init({*this, cell, [this, &cell, item] { ActionButton_Backdrop(cell, item); }},
              {*this, [this] { Say(Terms::aDecorate_Zen_scenes()); }});
    cell.ShowPrice(RoundToInt(item.price));
    // Has to follow ShowPrice, which would write the price over the sold text.
    if (GB.shopBackdrop_IsBought[ToInt(item.valueTankId)]) cell.ShowSold();
  }
}

void Shop::ActionButton_Backdrop(CellShop& cell, const M_ShopItem& item) {
  const int backdrop = ToInt(item.valueTankId);
  // The order matters: for a backdrop already owned, PayDiamonds is not even called. The price is
  // rounded as on the card, so the player pays what was shown.
  if (GB.shopBackdrop_IsBought[backdrop] || !PayDiamonds(RoundToInt(item.price))) return;
  Notify(Terms::aPurchased_successfully() + ": " + item.name);
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUY_SHOP_SCENE, backdrop);
  GB.shopBackdrop_IsBought[backdrop] = true;
  SaveField(GB.shopBackdrop_IsBought);
  GB.triggerSync = true;
  cell.ShowSold();
  cell.Celebrate();
  SayLater(Terms::aPurchased_successfully() + "!", kPurchasedDelay);
}

void Shop::AddExtraCells() {
  for (const M_ShopItem& item : CS::SHOP_MISC) {
    CellShop& cell = Instantiate(BuildCellExtra, Page(ShopTab::Extras), item);
    cell.Init({*this, cell, [this, &cell, item] { ActionButton_Misc(cell, item); }},
              {*this, [this, info = item.description] { Say(info); }});
    ShowExtra(cell, item);
  }
}

void Shop::ActionButton_Misc(CellShop& cell, const M_ShopItem& item) {
  const E_MiscId extra = item.valueMiscId;
  // A counted extra is not sold until it reaches its limit, so a quick second press would buy
  // another one. Each extra has its own guard for this.
  if (IsExtraSold(extra) || buyingExtra_[ToInt(extra)].IsBlocking()) return;
  if (extra == E_MiscId::AddTank && !GB.mode_VTTank_IsUnlocked)
    return Notify(Terms::aUnlock_Zen_first());
  // Read before GrantExtra raises the count, so these are the terms that the card showed.
  const ExtraTerms terms = NextTermsOf(item);
  if (!RequirePlayerLevel(terms.playerLevel) || !PayDiamonds(terms.price)) return;

  // Set only after payment, so a refused attempt does not block the next one.
  buyingExtra_[ToInt(extra)].Block();
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUY_SHOP_MISC, NameOf(extra));
  GrantExtra(extra);
  if (extra == E_MiscId::AddTank && MainMenu::instance)
    MainMenu::instance->ShowHideIconLocker_ButtonVTTank();
  // Now reads the raised count, so the card goes straight to the price and level of the next one,
  // or to sold.
  ShowExtra(cell, item);
  cell.Celebrate();
  SayLater(Terms::aPurchased_successfully() + "! ", kPurchasedDelay);
}

}  // namespace mirt
