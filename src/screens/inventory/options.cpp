/*
 * Holds the table of Zen tank switches and applies what the player flips. A flip goes into the
 * current tank's record and is saved at once, but the running tank is told to follow only when the
 * popup closes.
 */
#include "screens/inventory/options.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "engine/text/utf8.h"
#include "kit/popup.h"
#include "tank/level/manager_game.h"

namespace mirt {
namespace {

namespace Terms = ScriptLocalization;

constexpr int kModeMarkLength = 5;  // "(Zen)"

}  // namespace

// The order matters: the view builds its rows from it and picks each row's emblem by the same
// index.
const std::array<ZenOption, 5> kZenOptions{{
    {&M_VTTank::isEnabledAlienAttractor, Terms::aCall_monsters_out, true},
    {&M_VTTank::isEnabledFishNotExpressHungry, Terms::aHide_fish_s_hungry_state, true},
    {&M_VTTank::isEnabledFishNotDropMoney, Terms::aHide_fish_s_coins, true},
    {&M_VTTank::isEnabledFishNotShowName, Terms::aHide_fish_name, false},
    {&M_VTTank::isEnabledTeleports, Terms::zShow_teleports, false},
}};

std::string ZenOption::Label() const {
  const std::string text = term();
  // Counts characters, not bytes, as translated letters can take several bytes: 20 characters keep
  // their first 15.
  return isSoldInShop ? utf8::FirstCharacters(text, utf8::CountCharacters(text) - kModeMarkLength)
                      : text;
}

void UtilsMirt::ShowOptionsVTTank(SceneObject* parent) {
  ShowPopupTemplate(BuildOptionsVTTank, parent);
}

void OptionsVTTank::ActionToggle(const ZenOption& option, bool isOn) {
  GB.vtTanks[GB.idVTTankCurrent].*option.field = isOn;
  SaveField(GB.vtTanks);
}

void OptionsVTTank::Close() {
  PlayClick();
  ManagerGame::instance->ProcessOptionsVTTank();
  popup->Close();
}

}  // namespace mirt
