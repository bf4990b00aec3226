/*
 * Plays scripted tours of the match-three map and levels, the pairs game and the two arcade games.
 * Scripts start a level and let the bot play where a real course of play is wanted. Menus and
 * banners that would take a certain result to appear are built directly over the running level
 * instead. Several loops choose between "stop" and "read" by the index or level, so that only some
 * of the similar screens are stopped at.
 */
#include "core/localization/localization.h"
#include "core/ui/placing.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "match3/hud/banners.h"
#include "match3/menus/boost_shop.h"
#include "match3/menus/menu_failed.h"
#include "match3/menus/pre_failed.h"
#include "tour/tour.h"

namespace mirt::tour {
namespace {

void Match3Map(Tour& tour) {
  tour.Play(R"(
    start match3-map 12; wait 2; stop map
    press ButtonSpin; wait 1.5; stop wheel
    press BonusSpin/ButtonBuy; until Reward; wait 1.5; stop prize
    press Reward/ButtonOk; wait-press Level12; wait 1.5; stop level
    press ButtonPlay; until Hud; wait 5; wait-press ButtonPause; wait 1; stop pause
    press MenuPause/ButtonBack; wait 1; stop quit
    press PopupAlert/ButtonOk; wait-press ButtonLives; wait 1; stop lives
    key Escape; wait-press SettingsButton; wait 1; stop settings
    key Escape; wait 1
  )");
  // None serves as the count of boosts, so it must stay last and the values before it must run
  // from 0 without gaps. Values 0 and 1 are stopped at and the rest are read.
  for (int boost = 0; boost < static_cast<int>(match3::BoostType::None); ++boost) {
    const auto type = static_cast<match3::BoostType>(boost);
    match3::OpenBoostShop(type);
    tour.Play("wait 1; {} {}; key Escape; until-gone BoostShop", boost < 2 ? "stop" : "read",
              NameOf(type));
  }
}

// A level for each kind of goal: what it asks for, and what is missing when it is lost.
void Match3Goals(Tour& tour) {
  for (const int level : {4, 5, 6, 7, 8, 10, 11, 13}) {
    // Level 4 plays "stop goal-4" and "read level-4", level 6 reads both, and level 7 plays "read
    // goal-7" and "stop level-7". Lifes is set anew each round, so no round depends on what the
    // last one left.
    tour.Play(
        "set save.Lifes 5; start match3 {0}; until PrePlay; wait 1; {1} goal-{0}; wait 4; {2} "
        "level-{0}",
        level, level == 4 ? "stop" : "read", level > 6 ? "stop" : "read");
    for (const bool isBomb : {true, false}) {
      auto& offer = UtilsMirt::ShowPopupTemplate(match3::BuildPreFailed, nullptr, isBomb);
      tour.Play("wait 1; {} offer-{}", level == 4 ? "stop" : "read", isBomb ? "bomb" : "moves");
      // Removed by hand, as no button is pressed, so that the offer of moves does not lie over the
      // offer of bombs. The reference must not be used after this.
      offer.Object().Destroy();
    }
    // The menu is put over the level without the level having been lost.
    Instantiate(match3::BuildMenuFailed, UtilsMirt::ParentOrCanvas());
    tour.Play("wait 2; {} failed", level == 4 ? "stop" : "read");
  }
}

void Match3(Tour& tour) {
  Match3Goals(tour);
  tour.Play(
      "set save.Lifes 5; start match3 16; wait 6; read bomb-lesson; start match3 2; wait 6; stop "
      "combination");
  tour.Play("start match3 1; until Tutorial; wait 2; stop lesson");
  // These two calls and the twenty below follow each other with no step between them, so the one
  // read of the banners comes after all 22.
  match3::ShowNoMoreMatches();
  match3::ShowCompleteWord();
  for (int draw = 0; draw < 20; ++draw) match3::ShowGratzWord();
  tour.Play("read banners; bot; until ButtonNext; wait 4; stop complete");
  tour.Play("start match3-rush; wait 5; stop rush; bot; wait 12; stop rush-result");
  Instantiate(match3::BuildMenuFailed, UtilsMirt::ParentOrCanvas());
  tour.Read("rush-failed");
}

void Pairs(Tour& tour) {
  // On level 70 the offer is stopped at after the fourth press of Hint in all, and the shuffle
  // offer is read after the third press of Shuffle. Each popup is cancelled before play goes on.
  tour.Play(R"(
    start menu 28; wait-press ButtonPairs; until Main__Brellow; wait 2; stop missions
    press ButtonHelp; wait 1; stop guide
    key Escape; wait-press Mission1; wait 1; stop levels
    start pairs 1; wait 1; stop small; bot; wait 3; stop won
    start pairs 70; wait 1; press Hint/ButtonUse; wait 0.5; stop large
    press Hint/ButtonUse; press Hint/ButtonUse; press Hint/ButtonUse; wait 1; stop offer
    press PopupAlert/ButtonCancel; wait-press Shuffle/ButtonUse; wait 1; press Shuffle/ButtonUse
    wait 1; press Shuffle/ButtonUse; wait 1; read shuffle-offer
    press PopupAlert/ButtonCancel; wait 90; read ad-ready; wait-press ButtonPause; wait 1; stop pause
    press ButtonResume; until PanelLoss 900; wait 2; stop lost
  )");
  // The panel of the lost game is still open here, so this reason can be tried in it whatever the
  // real one was.
  tour.Try("PanelLoss/Reason", Translate("pairs_out_of_moves"));
}

void Arcade(Tour& tour) {
  for (const char* game : {"arena", "gallery"}) {
    // {0} is the game's name throughout, which gives arena-ready, arena, arena-pause, arena-over
    // and arena-menu. Each round restarts after the game is over and leaves through the pause
    // menu.
    tour.Play(R"(
      start {0}; wait 0.7; stop {0}-ready
      bot 20; stop {0}
      press ButtonPause; wait 1; stop {0}-pause
      press ButtonResume; until GameOver 900; wait 3; stop {0}-over
      press GameOver/ButtonRestart; wait 4; wait-press ButtonPause; wait-press ButtonMenu
      wait 3; stop {0}-menu
    )",
              game);
  }
}

const RegisteredLeg kLegs[] = {
    {"match3-map", Match3Map}, {"match3", Match3}, {"pairs", Pairs}, {"arcade", Arcade}};

}  // namespace
}  // namespace mirt::tour
