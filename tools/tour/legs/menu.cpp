/*
 * Plays scripted tours of the main menu, the level selector, the boss cards and the popups for
 * ads, rating and promotion. Screens that a button leads to are reached by presses in the script,
 * while others are opened by calling UtilsMirt or ManagerAds between two scripts. Such calls build
 * on the scene that the script before them left open. A popup is mostly closed and waited for with
 * until-gone before the next step, so that later presses do not meet it.
 */
#include "core/localization/terms.h"
#include "core/services/manager_ads.h"
#include "core/services/recommend.h"
#include "core/state/gb.h"
#include "core/state/id_names.h"
#include "core/ui/placing.h"
#include "engine/text/text.h"
#include "screens/menu/guides.h"
#include "screens/menu/popup_cup.h"
#include "screens/popups/popup_cross_promo.h"
#include "tour/tour.h"

namespace mirt::tour {
namespace {

void Menu(Tour& tour) {
  // State is set just before the press that opens the screen depending on it: the age of 12 comes
  // before the second visit to the privacy options, and the level and coins before ButtonZen2. The
  // calendar is opened twice, because claiming closes it and the claimed state shows only on a new
  // visit.
  tour.Play(R"(
    start menu 10; set GB.moneyYellow 2480; wait 5; stop main
    press ButtonSettings; wait 1.5; stop settings
    press ButtonPrivacy; wait 1.5; stop privacy
    press PopupPrivacyOptions/ButtonOk; until-gone PopupPrivacyOptions
    set GB.age 12; wait-press ButtonPrivacy; wait 1.5; stop privacy-minor
    press PopupPrivacyOptions/ButtonOk; until-gone PopupPrivacyOptions
    wait-press Settings/ButtonClose; until-gone Settings
    wait-press ButtonCalendar; wait 1.5; stop calendar
    press CalendarPopup/ButtonClaim; until-gone CalendarPopup
    wait-press ButtonCalendar; wait 1.5; stop calendar-claimed
    press CalendarPopup/ButtonClose; until-gone CalendarPopup
    set GB.level 100; set GB.moneyYellow 45000
    wait-press ButtonZen2; wait 1; stop unlock-zen
    press PopupAlert/ButtonCancel; until-gone PopupAlert
    set GB.didGuide2 false; wait-press ButtonMissions; wait 4; stop missions
    start menu 45; set GB.missionStatuses.1 2; set GB.missionStatuses.2 3
    wait-press ButtonMissions; wait 2; stop missions-late
    press Missions/ButtonBack; until-gone Missions
    wait-press ButtonRush; wait 1.5; stop rush-scenes
    start menu 45; wait 5; stop main-late
  )");
  UtilsMirt::ShowPopupGuideZen({});
  tour.Play("wait 2; stop zen-guide; press PopupGuideZen/ButtonOk; until-gone PopupGuideZen");
  UtilsMirt::ShowPopupCup({});
  tour.Play("wait 5; stop cup");
}

void Levels(Tour& tour) {
  tour.Play(R"(
    start menu 8; wait-press ButtonAdventure; until LevelSelector; wait 2; stop stage-1
    press ButtonOfferBoost; wait 1; stop boost-offer
    press PopupAlert/ButtonOk; until ShareSheet; wait 1; stop share
    press ShareSheet/ButtonSave; read saved; press ShareSheet/ButtonCopy; read copied
  )");
  // Has to come before the sheet is cancelled, since the text is tried in its status line.
  tour.Try("ShareSheet/Status", Translate("share_failed"));
  tour.Play(R"(
    press ShareSheet/ButtonCancel; until PopupAlert; wait 1; stop boosted
    press PopupAlert/ButtonOk; until-gone PopupAlert
    wait-press ButtonOfferPet; wait 1.5; stop pet-offer
    press ButtonFB; until ShareSheet; wait 1; stop share-picture
    wait-press ShareSheet/ButtonSave; wait-press ShareSheet/ButtonCancel
    wait 2; stop pet-unlocked
    start menu 45; wait-press ButtonAdventure; until LevelSelector; wait 2; stop stage-5
  )");
  // The script above ends on stage 5, so three presses to the left give stage-4, stage-3 and
  // stage-2. Stage 1 was already seen from menu 8.
  for (int stage = 4; stage > 1; --stage)
    tour.Play("press ButtonLeft; wait 1.5; stop stage-{}", stage);
  tour.Play("press ButtonGift1; wait 0.8; stop gift");
}

void Bosses(Tour& tour) {
  tour.Play("start menu 45; wait-press ButtonAdventure; until LevelSelector; wait 1");
  for (const E_BossId boss : kAllBosses) {
    UtilsMirt::ShowPopupInfoBoss(boss);
    // Each boss uses the same popup name, so the old one must be gone before the next is shown, or
    // the wait could be met by the wrong card.
    tour.Play("wait 2; stop {}; key Escape; until-gone PopupInfoBoss", NameOf(boss));
  }
}

void Services(Tour& tour) {
  constexpr int kPosters = 5;
  tour.Play("start menu 45; wait-press ButtonLeaderboard; wait 1; stop leaderboard; key Escape");
  for (int poster = 1; poster <= kPosters; ++poster) {
    tour.Play("wait 2");
    ManagerAds::ShowAdRewarded({});
    // The counter only names the stops, ad-1 to ad-5; the call that shows the ad is not told which
    // poster to use.
    tour.Play("wait 2; stop ad-{}; wait 4; read ad-paid; press AdCard/ButtonClose", poster);
  }
  tour.Play("wait 1");
  UtilsMirt::AskToRate();
  tour.Play("wait 1; stop rate; press PopupAlert/ButtonCancel; until-gone PopupAlert");

  // The label belongs to the popup, so the reference is good only while that stays open. Nothing
  // in the loop closes it.
  Text& label = *UtilsMirt::ShowPopupTemplate(BuildPopupCrossPromo).textButtonOk;
  for (const Term term : {ScriptLocalization::DOWNLOAD, ScriptLocalization::PLAY_NOW,
                          ScriptLocalization::INSTALL_NOW}) {
    label.SetText(term());
    tour.Read("promotion");
  }
  tour.Play("wait 1; stop promotion");
}

const RegisteredLeg kLegs[] = {
    {"menu", Menu}, {"levels", Levels}, {"bosses", Bosses}, {"services", Services}};

}  // namespace
}  // namespace mirt::tour
