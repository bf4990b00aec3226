/*
 * Runs a single shop card. Its two buttons play a click and call the actions that Init stored, so
 * Init has to come before the first press. The shop writes the card's state through ShowPrice and
 * ShowSold.
 */
#include "screens/shop/cell_shop.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "core/state/gb.h"
#include "core/utils/format.h"
#include "engine/scene/scene_object.h"
#include "kit/buttons.h"
#include "screens/hud/ornaments.h"

namespace mirt {

void CellShop::Init(Action actionButton, Action actionInfo) {
  actionButtonObject_ = std::move(actionButton);
  actionInfoObject_ = std::move(actionInfo);
}

void CellShop::ActionButton() {
  PlayClick();
  actionButtonObject_();
}

void CellShop::ActionInfo() {
  PlayClick();
  actionInfoObject_();
}

void CellShop::ShowPrice(int diamonds, int playerLevel) {
  textPrice->SetText(UtilsMirt::FormatNumberMoney(diamonds));
  textLevel->SetText(ScriptLocalization::Level() + " " + std::to_string(playerLevel));
  // The parent is the pill around the label, so its lock goes with it: at GB.level 12 a needed
  // level of 40 shows it, while the default of 0 hides it.
  textLevel->Object().Parent()->SetActive(GB.level < playerLevel);
}

// The action stays connected, so it has to refuse a sold item itself. ShowPrice brings back
// neither the icon nor the colour.
void CellShop::ShowSold() {
  textPrice->SetText(ScriptLocalization::Sold());
  goPriceIcon->SetActive(false);
  textLevel->Object().Parent()->SetActive(false);
  kit::SetTone(*goButton, kit::Tone::Grey);
}

void CellShop::Celebrate() const {
  PlaySound(acSound_Reward_Short);
  AddBurst(*goPicture, ManagerResource::vfxStarBurst);
}

}  // namespace mirt
