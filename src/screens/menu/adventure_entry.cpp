/*
 * Leads into the adventure tank, either directly or by way of a question about the saved run.
 * Accepting leaves the saved flag set and enters the tank; declining clears it and hands over to
 * the caller's action.
 */
#include "screens/menu/adventure_entry.h"

#include "core/localization/terms.h"
#include "core/persistence/save.h"
#include "core/scenes/navigation.h"
#include "core/services/recommend.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "engine/scene/scene_object.h"
#include "screens/popups/popup_alert.h"

namespace mirt {

int StarsOf(E_LevelId level) { return GB.SAVED_LEVELS.At(KeyOf(level)).stars; }

void EnterAdventureTank(Component& host) {
  // Mode and scene id are set before the scene change starts, so that they already hold when the
  // tank loads.
  GB.modeGame = E_Mode::Adventure;
  GB.SCENE_ID = CS::SCENE_ID__MIRT_ADVENTURE;
  UtilsMirt::GotoScene(CS::SCENE_NAME__GAME, host);
}

void AskToResumeAdventure(Component& host, Action onDeclined) {
  const auto decline = [onDeclined = std::move(onDeclined)] {
    // The flag is cleared both in memory and in storage before the action runs, so the action
    // already finds no run to resume, and neither does the next start of the game.
    GB.isAvailableGameSaved = false;
    UtilsMirt::SaveBool(CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_ADVENTURE, false);
    onDeclined();
  };
  UtilsMirt::ShowPopupAlert(
      {.title = ScriptLocalization::Continue(),
       .content = ScriptLocalization::aWould_you_like_to_continue_your_last_saved_game_(),
       .isConfirm = true,
       .actionButtonOk = {host, [&host] { EnterAdventureTank(host); }},
       .actionButtonCancel = {host, decline}})
      // Cancel costs the run, so the back key must have a harmless way out.
      .goButtonClose->SetActive(true);
}

bool CanAskToRate() { return !CS::IS_OTHER_STORE_DISABLE_RATE && UtilsMirt::HasAppStoreLink(); }

}  // namespace mirt
