/*
 * Gives a Zen tank its fixed toolbar buttons and carries out what they and the options lead to. A
 * table pairs each button with a function that opens a screen or calls the level.
 * ProcessOptionsVTTank applies the options to the bosses, the fish and the teleports, reading them
 * anew on each call. The rest hides the scene behind a covering screen, handles the change of day
 * and keeps name labels over their fish.
 */
#include "tank/level/zen.h"

#include "core/daily/dates.h"
#include "core/localization/terms.h"
#include "core/resources/sprites.h"
#include "core/state/gb.h"
#include "core/utils/delay.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/hud.h"
#include "screens/inventory/backdrops.h"
#include "screens/inventory/inventory_fish.h"
#include "screens/inventory/inventory_pet.h"
#include "screens/inventory/options.h"
#include "tank/entities/fish.h"
#include "tank/entities/name_fish.h"
#include "tank/level/backdrop.h"
#include "tank/level/manager_game.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

using namespace ManagerResource;
namespace Terms = ScriptLocalization;
using enum E_ButtonToolBarId;

// A panel has covered the screen by then.
constexpr float kCoverSeconds = 0.5f;

// The action is a plain function pointer that gets the level when pressed, so the table can be a
// constant and hold no tank.
struct ZenSlot {
  E_ButtonToolBarId id;
  Sprite icon;
  Term label;
  void (*press)(ManagerGame& level);
};

// The second call takes effect only after a delay, when the screen opened next is in place.
void MakeWayForScreen(ManagerGame& level) {
  level.HideContentUnderlying();
  level.DisableContentUnderlying();
}

constexpr ZenSlot kZenSlots[] = {
    {Slot1, spriteFishGuppy_Static, Terms::Fish,
     [](ManagerGame& level) {
       MakeWayForScreen(level);
       UtilsMirt::ShowInventoryFish();
     }},
    {Slot2, spritePetCommon_Static, Terms::Pet_normalized,
     [](ManagerGame& level) {
       MakeWayForScreen(level);
       UtilsMirt::ShowInventoryPet(false);
     }},
    {Slot3, spritesFood[0], Terms::Food,
     [](ManagerGame& level) { level.ShowHideToolBarFoodVTTank(); }},
    {Slot4, spriteSeascape_Static, Terms::Seascape,
     [](ManagerGame&) { UtilsMirt::ShowBackdropsVTTank(); }},
    {Slot6, spriteOptions_Static, Terms::Options,
     [](ManagerGame&) { UtilsMirt::ShowOptionsVTTank(); }},
    {Slot7, spriteQuit_Static, Terms::Quit,
     [](ManagerGame& level) { level.QuitGameVTTankAndSync(); }},
};

void ApplyAttractor(ManagerGame& level) {
  if (ZenOptions().isEnabledAlienAttractor) return level.PrepareNextBosses();
  // The tank's stored bosses go together with the live ones, so that the two stay in agreement.
  GB.bossVTTank[GB.idVTTankCurrent].clear();
  level.RemoveAllBosses(true);

  // A wave that was announced is called off, or its music would play on with nobody coming.
  M_GameSaved& run = *level.mGameSaved;
  // Reads and clears the flag in one step. If no wave was waiting, the music is left as it is.
  if (!std::exchange(run.isWaitingBoss, false)) return;
  run.timerWaitMusicBoss = run.timerWaitShowBoss = 0;
  level.PlayMusic();
}

void ApplyOptions(Fish& fish, const M_VTTank& options) {
  if (options.isEnabledFishNotExpressHungry) {
    fish.DontExpressHungry();
  } else {
    fish.ExpressHungry();
  }
  if (options.isEnabledFishNotDropMoney) fish.DontDropMoney();
  fish.ShowHideNameFish(false);
}

void ShowUnderlying(const ManagerGame& level, bool isShown) {
  level.backdrop->ShowWaterAndLight(isShown);
  level.goPanelNameFish->SetActive(isShown);
}

}  // namespace

void InitZenSlots(ManagerGame& level) {
  for (const ZenSlot& slot : kZenSlots) {
    // The function pointer is copied, but the level is held by reference and has to outlive the
    // button.
    const Action press{level, [&level, act = slot.press] { act(level); }};
    level.Slot(slot.id).InitButtonStatic(slot.icon, slot.label(), press);
  }
  // The table has no entry for this slot, so its button is hidden instead of being left without an
  // action.
  level.Slot(Slot5).Object().SetActive(false);
}

void ManagerGame::ProcessOptionsVTTank() {
  ApplyAttractor(*this);
  for (const Handle<Entity>& fish : GB.fishCurrent_All) ApplyOptions(*fish->fishComp, ZenOptions());
  teleports->SetActive(ZenOptions().isEnabledTeleports);
}

void ManagerGame::ShowHideToolBarFoodVTTank() {
  SceneObject& bar = hud->cgToolBarFoodVTTank->Object();
  // Toggles from what the bar really shows, and the field follows, so the two cannot drift apart
  // here.
  isShowingToolBarFoodVTTank_ = !bar.IsActiveSelf();
  bar.SetActive(isShowingToolBarFoodVTTank_);
}

void ManagerGame::DisableContentUnderlying() {
  // Waits so that the water does not vanish while it can still be seen. The handle is kept for
  // EnableContentUnderlying to cancel.
  covering_ = DoDelay(*this, kCoverSeconds, [this] { ShowUnderlying(*this, false); });
}

void ManagerGame::EnableContentUnderlying() {
  // Without this, a screen closed within the half second would have the pending call hide the
  // water after it was shown again.
  covering_.Stop();
  ShowUnderlying(*this, true);
}

void ManagerGame::ChangeBackdrop(int idBg) { backdrop->Show(idBg); }

// Does nothing until the stored date is reached, and the exact moment already counts. The next
// date is set before the fish are handled. However many days have passed, one run of the loop
// gives each fish a single new day.
void ManagerGame::Tick() {
  const Timestamp now = CalendarNow();
  if (now < GB.dateNext) return;
  UtilsMirt::SetNextDate(now);
  for (const EntityList* kind : {&GB.fishCurrent_Guppy, &GB.fishCurrent_Jelly}) {
    for (const Handle<Entity>& entity : *kind) {
      // Feeder fish keep no count of their days.
      if (!entity->fishComp->mFishSaved->isFoodForVTTank) entity->fishComp->ProcessNextDayVTTank();
    }
  }
}

void ManagerGame::UpdateNameFish() {
  // With names switched off there is no need to move labels.
  if (ZenOptions().isEnabledFishNotShowName) return;
  for (const Handle<NameFish>& label : listNameFish) {
    // A label or its fish may be gone while the entry is still in the list, so both handles are
    // tested before use.
    if (!label || !label->entity) continue;
    // Labels live on the canvas and fish in the world, hence the conversion.
    label->Object().SetPosition(GB.camera->WorldToScreen(label->entity->Object().Position()));
  }
}

}  // namespace mirt
