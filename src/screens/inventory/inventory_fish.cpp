/*
 * Runs the screen on which the fish of the current Zen tank are renamed, hidden and sold. Init
 * drops the selection and rebuilds the cells, a press on a cell selects its record, and the
 * buttons then act on that record through zen_fish. After a change of name or visibility Refresh
 * brings the texts and cells up to date, while a sale goes through Init again because the set of
 * fish has changed.
 */
#include "screens/inventory/inventory_fish.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/persistence/sync.h"
#include "core/state/creature_records.h"
#include "core/state/cs_fish.h"
#include "core/state/gb.h"
#include "core/ui/alert.h"
#include "core/ui/placing.h"
#include "screens/inventory/furnishings.h"
#include "screens/inventory/paying.h"
#include "screens/inventory/scene_below.h"
#include "screens/popups/popup_input.h"
#include "tank/rules/money.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

constexpr int kLongestName = 20;
constexpr float kHiddenAlpha = 0.35f;

}  // namespace

// An inventory that is still open is used again and only filled anew. One that is already closing
// is left to go, and a new one is built in its place.
void UtilsMirt::ShowInventoryFish(SceneObject* parent) {
  auto* inventory = GB.goInventoryFish ? GB.goInventoryFish->Get<InventoryFishVTTank>() : nullptr;
  if (!inventory || inventory->popup->IsClosing()) {
    inventory = &ShowPopupTemplate(BuildInventoryFish, parent);
  }
  GB.goInventoryFish = inventory->Object();
  inventory->Init();
}

// The cells must exist before Refresh, which writes into them. The selection is cleared first,
// since it may be a fish that has just been sold.
void InventoryFishVTTank::Init() {
  selected_ = nullptr;
  AddCells();
  ShowPreview();
  Refresh();
}

// False also for a tank without fish, so the caption then offers to show all.
bool InventoryFishVTTank::IsAnyShown() const {
  return std::ranges::any_of(listCellFish, [](auto& cell) { return !cell.fishSaved->isHidden; });
}

void InventoryFishVTTank::Refresh() {
  for (const CellFishVTTank& cell : listCellFish) {
    const M_FishSaved& fish = *cell.fishSaved;
    SetTextCutToFit(*cell.textName, fish.nameCustom);
    cell.cgFish->alpha = fish.isHidden ? kHiddenAlpha : 1;
    cell.goHidden->SetActive(fish.isHidden);
    cell.goHighlight->SetActive(cell.fishSaved == selected_);
  }
  textButtonShowHideAll->SetText(IsAnyShown() ? Terms::Hide_All() : Terms::Show_All());
  textButtonShowHide->SetText(selected_ && selected_->isHidden ? Terms::Show() : Terms::Hide());
  SetTextCutToFit(*textName, selected_ ? selected_->nameCustom : "---");
  textDescription->SetText(selected_ ? zen_fish::Describe(*selected_) : "---");
  // This is what keeps renaming, hiding and selling from running without a fish: their handlers
  // use selected_ without a test of their own.
  for (ui::Button* button : goButtonsFish->GetAllBelow<ui::Button>()) {
    button->SetInteractable(selected_ != nullptr);
  }
}

void InventoryFishVTTank::SelectFish(const zen_fish::Record& fish) {
  PlayClick();
  // The exchange stores the new record and returns the former one, so a second press on the same
  // fish ends here and its preview does not pop in again.
  if (std::exchange(selected_, fish) == fish) return;
  ShowPreview();
  Refresh();
  textDescription->Object().GetAbove<ui::ScrollView>()->JumpTo(0);
}

void InventoryFishVTTank::ActionButtonHide() {
  PlayClick();
  zen_fish::SetHidden(selected_, !selected_->isHidden);
  Refresh();
}

void InventoryFishVTTank::ActionButtonShowHideAll() {
  PlayClick();
  // Decided once, before the loop changes the answer. With one of three fish shown, all three get
  // hidden; the next press finds none shown and shows all.
  const bool hides = IsAnyShown();
  for (const CellFishVTTank& cell : listCellFish) zen_fish::SetHidden(cell.fishSaved, hides);
  Refresh();
}

void InventoryFishVTTank::ActionButtonRename() {
  PlayClick();
  // Nothing is changed until the popup is confirmed, which calls Rename with the text typed in.
  UtilsMirt::ShowPopupInput({.title = Terms::zName_your_fish(),
                             .content = Terms::zCan_change_name_any_time(),
                             .defaultInput = selected_->nameCustom,
                             .actionButtonOk = {*this, &InventoryFishVTTank::Rename}})
      .inputField->characterLimit = kLongestName;
}

void InventoryFishVTTank::Rename(const std::string& name) {
  zen_fish::Rename(selected_, name);
  Refresh();
}

void InventoryFishVTTank::ActionButtonSell() {
  PlayClick();
  const M_FishData& data = *CS::DATA_FISH.At(selected_->fishId);
  // The price is worked out once and handed on by value, so the player is paid the sum that the
  // question named.
  const int price = UtilsMirt::CalculatePriceFishVTTank(data, *selected_);
  UtilsMirt::ShowPopupAlert(
      {.title = Terms::Selling_Fish(),
       .content =
           fmt::format("{}\n{}: {}\n{}: {}", Terms::Are_you_sure_you_want_to_sell_this_fish_(),
                       Terms::Original_price(), DiamondsText(data.price_Tank),
                       Terms::Current_price(), DiamondsText(price)),
       .isConfirm = true,
       .actionButtonOk = {*this, [this, price] { SellNow(price); }}});
}

void InventoryFishVTTank::SellNow(int price) {
  zen_fish::Sell(selected_, price);
  Init();
}

void InventoryFishVTTank::ActionButtonBack() {
  PlayClick();
  UtilsMirt::SyncData(false);
  popup->Close();
  ShowSceneBelow();
}

}  // namespace mirt
