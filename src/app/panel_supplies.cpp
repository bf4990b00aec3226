/*
 * Supplies the platform's panels with translated words and with posters for the game's own modes.
 * Both are handed over as functions, and the text is translated only when they are called. That
 * matters because Game asks for the supplies before it sets the language.
 */
#include "app/panel_supplies.h"

#include "core/localization/terms.h"

namespace mirt {
namespace {

// Holds terms instead of finished strings, which lets the table be constexpr and leaves the
// translation to the moment a poster is shown.
struct Poster {
  Sprite backdrop;
  Sprite emblem;
  Term headline;
  Term line;
};

// The game advertises its own modes, in turn.
constexpr Poster kPosters[] = {
    {"seascapes/Backdrop1"_sprite,
     "menu/ModeAdventure"_sprite,
     ScriptLocalization::Adventure,
     {"ad_adventure"}},
    {"seascapes/Backdrop2"_sprite,
     "menu/ModeMatch3"_sprite,
     ScriptLocalization::Match_3,
     {"ad_match3"}},
    {"seascapes/Backdrop3"_sprite, "menu/ModeZen"_sprite, {"ad_zen_name"}, {"ad_zen"}},
    {"seascapes/Backdrop4"_sprite, "menu/ModeRush"_sprite, ScriptLocalization::Rush, {"ad_rush"}},
    {"seascapes/Backdrop5"_sprite, "menu/ModePairs"_sprite, ScriptLocalization::Onet, {"ad_pairs"}},
};

platform::PanelWords Words() {
  return {
      .close = ScriptLocalization::Close(),
      .cancel = ScriptLocalization::Cancel(),
      .advertisement = Translate("ad_notice"),
      .rewardComing = Translate("ad_reward_coming"),
      .rewardEarned = Translate("ad_reward_earned"),
      .consentTitle = ScriptLocalization::Privacy(),
      .consentQuestion = Translate("consent_question"),
      .consentYes = Translate("consent_yes"),
      .consentNo = Translate("consent_no"),
      .shareTitle = ScriptLocalization::Share(),
      .copyText = Translate("share_copy_text"),
      .savePicture = Translate("share_save_picture"),
      .textCopied = Translate("share_text_copied"),
      .pictureSaved = Translate("share_picture_saved"),
      .shareFailed = Translate("share_failed"),
      .leaderboardTitle = ScriptLocalization::Ranks(),
      .noScores = Translate("leaderboard_empty"),
  };
}

}  // namespace

platform::KitPanels::Supplies PanelSupplies() {
  // The count lives inside the closure, so a copy of it goes on counting by itself. With five
  // posters, the sixth call finds shown at 5, and 5 % 5 gives the first poster again.
  const auto nextPoster = [shown = std::size_t{0}]() mutable -> platform::AdPoster {
    const Poster& poster = kPosters[shown++ % std::size(kPosters)];
    return {poster.backdrop, poster.emblem, poster.headline(), poster.line()};
  };
  // Passes Words itself, not its result: a call made here would fix the words too early.
  return {.words = Words, .nextPoster = nextPoster};
}

}  // namespace mirt
