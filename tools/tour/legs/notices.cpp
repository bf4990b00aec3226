// The texts that come at chance moments, each tried in the box that it comes in.

#include <algorithm>

#include "core/localization/terms.h"
#include "core/state/cs_language.h"
#include "core/state/cs_screen.h"
#include "core/state/gb.h"
#include "core/ui/alert.h"
#include "core/ui/dialogs.h"
#include "core/ui/toast.h"
#include "engine/scene/scene_object.h"
#include "screens/menu/main_menu.h"
#include "tour/tour.h"

namespace mirt::tour {
namespace {

using namespace ScriptLocalization;

// `tail` is as long as what the game adds to the term.
struct Sentence {
  // Kept as a term and called only when shown, so the tables can be constexpr and the text is
  // looked up at that moment.
  Term term;
  // Views a string literal, so it cannot dangle. A row that leaves it out gets an empty view,
  // which adds nothing.
  std::string_view tail;
};

constexpr Sentence kToasts[] = {
    {aAds_not_available_},
    {aConsent_form_is_not_available},
    {aFish_are_hungry_},
    {aFor_now_you_can_drop_only_1},
    {aGun_auto_on},
    {aHere_are_your_Goldies},
    {aKeep_feeding_fish},
    {aLocked__Complete_this_level_to_unlock, ": 5_9"},
    {aNot_enough_coins_},
    {aNot_enough_diamonds_},
    {aNot_enough_diamonds_please_purchase},
    {aPlay_any_game_mode_to_share},
    {aPlay_any_game_mode_to_upgrade_stars_for_pets_},
    {aPlayer_level_must_reach, " 100"},
    {aPlease_try_again_tomorrow},
    {aTap_anywhere_to_SHOOT_},
    {aTap_the_coin},
    {aTap_the_monster_to_shoot},
    {aThis_Zen_scene_is_full},
    {aUnlock_Zen_first},
    {aWaning_boss},
    {zNot_available, " (a service)."},
    {zNotify___Buy_scene_for_VTTank},
    {zNotify___Complete_previous_scenes},
};

constexpr Sentence kDialogs[] = {
    {aAfter_completing_a_task__please},
    {aAll_fish_slots_are_full},
    {aGreat__Extra_features_have_been_unlocked, "Daily tasks."},
    {aHere_you_can_buy_special_fish},
    {aNew_game_mode_unlocked, "Match Three Rush"},
    {aTo_go_to_the_corresponding_place__please_tap_on_t, "Go there."},
    {aYou_have_not_unlocked_Zen_mode_yet},
    {You_ve_been_rewarded_},
};

struct Alert {
  Term title;
  Term content;
  bool isCartoon = false;
};

// A row may leave the title as {}, and Alerts still calls it, so an empty Term has to be callable.
// Two terms are built here from their keys.
constexpr Alert kAlerts[] = {
    {Continue, aWould_you_like_to_continue_your_last_saved_game_},
    {Watch_Ads, Watch_an_Ads_to_get_diamonds},
    {{}, aGame_has_been_reset},
    {{}, aPlease_complete_sharing},
    {{}, aNot_enough_diamonds_, true},
    {{"pairs_update_title"}, {"pairs_update_question"}, true},
    {{}, aAds_not_available_, true},
};

// The tail is turned into a std::string because a string and a string_view do not add up with +.
// The row with " 100" gives the term's text followed by that number.
std::string Whole(const Sentence& sentence) { return sentence.term() + std::string(sentence.tail); }

void Toasts(Tour& tour) {
  for (const Sentence& toast : kToasts) {
    // Hides the toast of the round before. The pointer may be null when no toast has been shown
    // yet.
    if (GB.toastGameplay) GB.toastGameplay->SetActive(false);
    UtilsMirt::ShowToastGameplay(Whole(toast), 4);
    tour.Read("toast");
  }
  // Waits for the last toast to go, so that it does not lie over the tips that follow.
  tour.Play("wait 3; stop toast; until-gone ToastGameplay");
}

void Tips(Tour& tour) {
  // Compares lengths in bytes, and the first of equally long tips wins.
  const auto longest = std::ranges::max_element(CS::TIPS, {}, &std::string::size);
  for (const std::string& tip : CS::TIPS) {
    M_Dialog line = UtilsMirt::GuideSays({tip});
    line.x = CS::X_POSITION_DIALOG_BUBBLE_TOP__MAIN_MENU;
    line.y = CS::Y_POSITION_DIALOG_BUBBLE_TOP__MAIN_MENU;
    // Takes the parent from the main menu's instance, so that menu must be open before this runs.
    UtilsMirt::ShowDialogBubble(nullptr, {}, {}, {line}, MainMenu::instance->rtParentBubbles);
    // Compares addresses, not texts, so exactly one tip is stopped at even if two read the same.
    // The loop must go on taking tips by reference, as a copy would never match.
    tour.Play(&tip == &*longest ? "wait 5; stop tip" : "read tip");
  }
}

void Dialogs(Tour& tour) {
  for (const Sentence& sentence : kDialogs) {
    UtilsMirt::ShowDialogBox({UtilsMirt::GuideSays({Whole(sentence)})});
    tour.Read("dialog");
  }
  tour.Play("wait 3; stop dialog");
}

void Alerts(Tour& tour) {
  for (const auto& [title, content, isCartoon] : kAlerts) {
    UtilsMirt::ShowPopupAlert(
        {.title = title(), .content = content(), .isConfirm = true, .isCartoon = isCartoon});
    // Each alert must be gone before the next is shown, or the press could land on the old one.
    tour.Play("wait 1; read alert; press PopupAlert/ButtonOk; until-gone PopupAlert");
  }
}

void Notices(Tour& tour) {
  // Comes first because the tips need a main menu that is up.
  tour.Play("start menu 10; wait 2");
  Toasts(tour);
  Tips(tour);
  Dialogs(tour);
  Alerts(tour);
}

const RegisteredLeg kLeg("notices", Notices);

}  // namespace
}  // namespace mirt::tour
