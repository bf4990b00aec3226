/*
 * Runs the main menu's life cycle: it prepares the screen while its parts are hidden, slides them
 * in after a short delay, and clears them away when another screen opens. `ProcessUI` brings
 * badges, lockers and backdrops up to date from `GB`, then schedules `ShowMainGui`, which ends in
 * `FinalizeUI` for the guidance. `HideMainGui` undoes this and stops the timers that could still
 * open something, so screens shown over the menu should call the two as a pair.
 */
#include "screens/menu/main_menu.h"

#include "core/audio/sound.h"
#include "core/daily/daily_check.h"
#include "core/daily/missions.h"
#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/persistence/sync.h"
#include "core/resources/backdrops.h"
#include "core/scenes/navigation.h"
#include "core/services/cross_promo.h"
#include "core/services/manager_ads.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "core/ui/dialogs.h"
#include "core/utils/delay.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "screens/dialogs/mermaid.h"
#include "screens/hud/bar_level.h"
#include "screens/menu/adventure_entry.h"
#include "screens/menu/date_time_teller.h"
#include "screens/menu/mode_unlocks.h"
#include "screens/popups/popup_alert.h"
#include "tank/rules/displays.h"

namespace mirt {
namespace {

// These delays all count from the start of the scene and are ordered: the menu slides in at 0.5 s,
// the reset notice follows at 0.8 s, the shop at 1 s and the cup at 2 s.
constexpr float kArrivalDelay = 0.5f;
constexpr float kMusicDelay = 0.5f;
constexpr float kResetNoticeDelay = 0.8f;
constexpr float kShopDelay = 1;
constexpr float kCupDelay = 2;

void ShowResetNotice() {
  const bool hasSupport = platform::CanOpen(CS::LINK_SUPPORT_LOST_DATA);
  // The cancel button is used for the support link, so the close button is switched on separately
  // as a way out that opens nothing.
  UtilsMirt::ShowPopupAlert(
      {.title = "UH OH",
       .content = ScriptLocalization::aGame_has_been_reset(),
       .isConfirm = hasSupport,
       .actionButtonCancel =
           [] { platform::Services().GetLinks().Open(CS::LINK_SUPPORT_LOST_DATA); },
       .textButtonCancel = ScriptLocalization::Support()})
      .goButtonClose->SetActive(true);
}

bool IsGiftOnOffer() {
  return GB.IS_ON_ADS_REWARDED_MAINMENU && ManagerAds::IsAdRewardAvailable() &&
         GB.shopMoney_ButtonAds_TimesSeen < GB.QUANTITY_BUTTON_ADS_TIMES_SEEN_MAX;
}

}  // namespace

void MainMenu::OnCreate() {
  instance = this;
  GB.SCENE_ID = CS::SCENE_ID__MAIN_MENU;
}

void MainMenu::OnStart() {
  GB.scaleFactor = Object().Parent()->Scale();
  if (auto& promo = CrossPromo::Instance(); promo.IsRemoteDataReady()) promo.Initialize();
  ProcessUI();

  // Each of these flags is cleared as it is read, so a request made by an earlier scene is
  // honoured once and not on every return to the menu.
  if (std::exchange(GB.isErrorLoadingGame, false))
    DoDelay(*this, kResetNoticeDelay, ShowResetNotice);
  // Keeping the handle lets `HideMainGui` stop the delayed screen if the player opens another one
  // first.
  if (std::exchange(GB.willShowCupInMainMenu, false))
    pendingScreen_ = DoDelay(*this, kCupDelay, &MainMenu::ShowCup);
  if (std::exchange(GB.willDoActionAfterLoadingScene, false))
    pendingScreen_ = DoDelay(*this, kShopDelay, &MainMenu::ActionButtonExtra_Shop);
  DoDelay(*this, kMusicDelay, [] { PlayMusic(acMusic_Mirt_Menu); });
}

void MainMenu::OnBackground() { UtilsMirt::SyncData(false); }

void MainMenu::ProcessUI() {
  barLevel->Init();
  UtilsMirt::UpdateBarMoneyYellowUI(false);

  UtilsMirt::CheckDaily();
  UpdateGuiNotificatonMissions();

  // The image's place in the array is also the tank's index, so `GB.vtTanks` needs an entry for
  // each image.
  for (std::size_t i = 0; i < imgBackdropVTTanks.size(); ++i)
    imgBackdropVTTanks[i]->SetSprite(ManagerResource::spritesBackdrop[GB.vtTanks[i].idBackdrop]);

  // The parts start out of view so that `ShowMainGui` can slide in those the player has earned.
  for (SlidingPart* part : {&barMiniGames, &cup, &barButtonsExtra, &barButtonsMain, &mascot})
    part->HideAtOnce();
  arrival_ = DoDelay(*this, kArrivalDelay, &MainMenu::ShowMainGui);

  goButtonRate->SetActive(CanAskToRate());
  // The gift button is destroyed, not hidden, so an ad that becomes available later does not bring
  // it back in this scene.
  if (!IsGiftOnOffer()) RemoveButtonAds();
  ProcessRewardUnlock();
}

void MainMenu::ProcessRewardUnlock() {
  for (const ModeUnlock& mode : kModeUnlocks) {
    bool& isUnlocked = GB.*mode.isUnlocked;
    // The level itself must be beaten, not just reached: for a mode that opens after 1-5, a
    // `levelMax` of 1-5 is not enough. Modes already open are skipped, so nothing is locked again
    // or saved twice.
    if (isUnlocked || GB.levelMax <= mode.after) continue;
    isUnlocked = true;
    SaveField(isUnlocked);
  }
  goButton_ModeMatch3.iconLocker->SetActive(!GB.mode_Match3_IsUnlocked);
  goButton_ModeRush.iconLocker->SetActive(!GB.mode_Rush_IsUnlocked);
  goButton_ModeOnet.iconLocker->SetActive(!GB.mode_Onet_IsUnlocked);
  goButton_ModeMatchRush.iconLocker->SetActive(!GB.mode_MatchRush_IsUnlocked);
  ShowHideIconLocker_ButtonVTTank();
}

void MainMenu::ShowHideIconLocker_ButtonVTTank() {
  // The counter advances with the buttons, so their order in the array must be that of the tank
  // indexes.
  for (int i = 0; const ModeButton& button : goButton_ModeVTTanks)
    button.iconLocker->SetActive(!IsZenTankOpen(i++));
}

void MainMenu::UpdateGuiNotificatonMissions() {
  const int count = UtilsMirt::CalculateQuantity_MissionNotifications();
  textNotificationMissions->SetText(std::to_string(count));
  textNotificationMissions->Object().Parent()->SetActive(count != 0);
}

void MainMenu::ShowMainGui() {
  // A closing screen may call this while the scene is already changing, when sliding the menu back
  // in would be pointless.
  if (UtilsMirt::IsLeavingScene()) return;
  // If a closing screen gets here before the arrival delay is over, the delayed call must not run
  // the whole arrival a second time.
  arrival_.Stop();
  if (CS::IS_OTHER_STORE_DISABLE_RATE || StarsOf(E_LevelId::_1_3) > 0) barMiniGames.Show();
  if (GB.levelMax >= kLevelOfExtras) barButtonsExtra.Show();
  if (StarsOf(kAllLevels.last) > 0) cup.Show();
  barButtonsMain.Show();
  mascot.Show();
  FinalizeUI();
}

void MainMenu::HideMainGui() {
  // Anything still waiting is stopped first, or a tip, the cup or the shop could appear over the
  // screen that is opening.
  arrival_.Stop();
  greeting_.Stop();
  pendingScreen_.Stop();
  dateTimeTeller->StopRoutines();  // The calendar waits until the menu is back.
  mermaid->SetAnimation(E_AnimationState::Idle);
  UtilsMirt::DestroyAllDialogs(DialogKind::Bubble);
  for (SlidingPart* part : {&mascot, &barButtonsMain, &barButtonsExtra, &cup}) part->Hide();
}

bool MainMenu::IsFocusingButtonModeMatch3() {
  // This ends as soon as match-three is played or the next level is reached. Until then several
  // other buttons of the menu refuse to act.
  return GB.levelMax == E_LevelId::_1_7 && !GB.didPlayModeMatch3;
}

}  // namespace mirt
