/*
 * Takes the player from the main menu into a game mode. Unlockable modes go through `TryMode`,
 * which either explains the lock or records the choice in `GB`, and most then change scene through
 * `Leave`. The adventure first looks for a saved run, while the zen tanks may lead to a purchase
 * instead. Mode, scene id and saved-run flag live in `GB`, so they are set before the scene
 * changes.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/persistence/save.h"
#include "core/persistence/stored_keys.h"
#include "core/scenes/navigation.h"
#include "core/services/analytics.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_language.h"
#include "core/state/cs_progress.h"
#include "core/state/run_records.h"
#include "core/ui/alert.h"
#include "core/utils/format.h"
#include "screens/inventory/backdrops.h"
#include "screens/inventory/paying.h"
#include "screens/menu/adventure_entry.h"
#include "screens/menu/guides.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/mode_unlocks.h"
#include "screens/shop/shop.h"
#include "screens/shop/shop_rules.h"
#include "tank/rules/purse.h"

namespace mirt {
namespace {

// An index into `CS::SHOP_MISC`: the price asked and the name in the purchase notice both come
// from this cell, so it must follow any reordering there.
constexpr int kShopCellOfZenScene = 3;

struct ZenTank {
  std::string_view analyticName;
  std::string_view keyOfSavedRun;
  int playerLevelToBuy = 0;
  std::string_view purchaseEvent;
};
// The order matters: a button's index picks its row here and is also stored as
// `GB.idVTTankCurrent`.
constexpr ZenTank kZenTanks[] = {
    {"vttank1", CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_1},
    {"vttank2", CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_2, CS::LEVEL_CONDITION_VTTANK_2,
     CS::ANALYTIC_EVENT_MIRT_BUY_ZEN_TANK_2_MENU},
    {"vttank3", CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_VTTANK_3, CS::LEVEL_CONDITION_VTTANK_3,
     CS::ANALYTIC_EVENT_MIRT_BUY_ZEN_TANK_3_MENU},
};

void ChooseMode(E_Mode mode, std::string_view analyticName) {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUTTON_PLAY, analyticName);
  GB.modeGame = mode;
}

// False, with a word on how to unlock it, while the mode is locked.
bool TryMode(const ModeUnlock& unlock, E_Mode mode, std::string_view analyticName, bool& didPlay) {
  PlayClick();
  // The flag is reached through a pointer to a member of `GB`, so one function serves every
  // unlockable mode.
  if (!(GB.*unlock.isUnlocked)) {
    std::string levelCode = UtilsMirt::GetLevelName(unlock.after);
    // A level name such as 1-7 is shown as 1_7 in the notice.
    std::ranges::replace(levelCode, '-', '_');
    Notify(ScriptLocalization::aLocked__Complete_this_level_to_unlock() + ": " + levelCode);
    return false;
  }
  ChooseMode(mode, analyticName);
  // `didPlay` refers to a flag in `GB`, and is written to storage only the first time. Setting it
  // also stops the menu from pointing at this mode's button.
  if (!std::exchange(didPlay, true)) SaveField(didPlay);
  return true;
}

bool HasSavedAdventure() {
  // The stored flag alone is not enough: the run must also be loaded and name a level above zero.
  // The pointer is tested before it is used.
  return UtilsMirt::LoadBool(CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_ADVENTURE, false) &&
         GB.mGameSavedAdventure && ToInt(GB.mGameSavedAdventure->levelIdSaved) > 0;
}

const M_ShopItem& ZenSceneItem() { return CS::SHOP_MISC[kShopCellOfZenScene]; }

}  // namespace

void MainMenu::Leave(int sceneId, std::string_view sceneName) {
  GB.SCENE_ID = sceneId;
  UtilsMirt::GotoScene(sceneName, *this);
}

void MainMenu::ActionButtonPlay_Adventure(bool willPlaySound) {
  if (willPlaySound) PlayClick();
  if (IsFocusingButtonModeMatch3()) return;
  ChooseMode(E_Mode::Adventure, "adventure");
  // The save is looked up again on every entry. The callback below therefore moves on only if the
  // saved run is gone by then; otherwise the question returns.
  GB.isAvailableGameSaved = HasSavedAdventure();
  if (GB.isAvailableGameSaved) {
    // A new player who has won nothing goes from the guide straight into the tank, and the level
    // map opens only from the second level on.
    AskToResumeAdventure(*this, {*this, [this] { ActionButtonPlay_Adventure(false); }});
  } else if (GB.levelMax == kAllLevels.first) {
    UtilsMirt::ShowPopupGuideGameplay({*this, [this] { EnterAdventureTank(*this); }});
  } else {
    UtilsMirt::ActionBackToLevelChooser(*this);
  }
}

void MainMenu::ActionButtonPlay_Match3() {
  if (TryMode(kMatch3Unlock, E_Mode::Match3, "match3", GB.didPlayModeMatch3))
    Leave(CS::SCENE_ID__MATCH_3, CS::SCENE_NAME__MINI_GAME__MATCH_3);
}

void MainMenu::ActionButtonPlay_MatchRush() {
  // This shares its scene with match-three, so the scene id and `GB.modeGame` are what tell the
  // two apart.
  if (TryMode(kMatchRushUnlock, E_Mode::MatchRush, "matchRush", GB.didPlayModeMatchRush))
    Leave(CS::SCENE_ID__MATCH_3_RUSH, CS::SCENE_NAME__MINI_GAME__MATCH_3);
}

void MainMenu::ActionButtonPlay_Onet() {
  if (TryMode(kOnetUnlock, E_Mode::Onet, "onet", GB.didPlayModeOnet))
    Leave(CS::SCENE_ID__ONET, CS::SCENE_NAME__MINI_GAME__BRELLOW);
}

void MainMenu::ActionButtonPlay_Rush() {
  if (TryMode(kRushUnlock, E_Mode::Rush, "rush", GB.didPlayModeRush))
    UtilsMirt::ShowChooseRushTank();
}

void MainMenu::ActionButtonPlay_VirtualTank(int index) {
  PlayClick();
  // The index is used unchecked and must be 0, 1 or 2.
  const ZenTank& tank = kZenTanks[index];
  if (IsZenTankOpen(index)) {
    ChooseMode(E_Mode::VirtualTank, tank.analyticName);
    GB.isAvailableGameSaved = UtilsMirt::LoadBool(tank.keyOfSavedRun, false);
    GB.idVTTankCurrent = index;
    Leave(CS::SCENE_ID__MIRT_VTTANK, CS::SCENE_NAME__GAME);
  } else if (index < GB.QUANTITY_VT_TANK) {
    Notify(ScriptLocalization::Locked() + "!");
  } else if (RequirePlayerLevel(tank.playerLevelToBuy)) {
    AskToUnlockZenScene(index);
  }
}

void MainMenu::AskToUnlockZenScene(int index) {
  // The price is rounded here just as in `BuyZenScene`, so the amount shown is the amount charged.
  const std::string price = UtilsMirt::FormatNumberMoney(RoundToInt(ZenSceneItem().price));
  UtilsMirt::ShowPopupAlert(
      {.title = ScriptLocalization::zUNLOCK_NEW_SCENE(),
       .content = fmt::format("{}{} {}", ScriptLocalization::zWould_you_unlock_new_scene(), price,
                              ScriptLocalization::Diamonds()),
       .isConfirm = true,
       .actionButtonOk = {*this, [this, index] { BuyZenScene(index); }}});
}

// Whichever button offered it, a purchase adds the next tank.
void MainMenu::BuyZenScene(int index) {
  if (!UtilsMirt::Buy(RoundToInt(ZenSceneItem().price), true)) {
    // A failed payment grants nothing and takes the player to the diamonds tab, with the menu
    // cleared away behind it.
    UtilsMirt::ShowShop(ShopTab::Diamonds);
    HideMainGui();
    Notify(ScriptLocalization::aNot_enough_diamonds_());
    return;
  }
  UtilsMirt::Analytic(kZenTanks[index].purchaseEvent);
  GrantExtra(E_MiscId::AddTank);
  // The lockers were drawn when the menu started, so they must be refreshed for the new tank to
  // look open.
  ShowHideIconLocker_ButtonVTTank();
  Notify(fmt::format("{}: {}", ScriptLocalization::aPurchased_successfully(), ZenSceneItem().name));
}

void MainMenu::ActionButtonMiniGameTollwick() {
  // Neither mini-game has a lock or sets `GB.modeGame`. They share one scene id and differ only in
  // the scene's name.
  Leave(CS::SCENE_ID__MINIGAME, CS::SCENE_NAME__MINI_GAME__TOLLWICK);
}

void MainMenu::ActionButtonMiniGamePelltoss() {
  Leave(CS::SCENE_ID__MINIGAME, CS::SCENE_NAME__MINI_GAME__PELLTOSS);
}

}  // namespace mirt
