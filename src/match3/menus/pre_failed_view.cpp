/*
 * Builds the popup that offers more moves or seconds after a failure. OfferFor settles wording,
 * picture and amount once from the kind of failure; BuildPreFailed then lays these out in a menu
 * frame and ties the three buttons to the PreFailed component it adds to the frame's root. The
 * same amount feeds the label that the player sees.
 */
#include "core/localization/terms.h"
#include "match3/economy/boosts.h"
#include "match3/economy/paying.h"
#include "match3/hud/target_gui.h"
#include "match3/menus/frame.h"
#include "match3/menus/pre_failed.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

struct Offer {
  Term title;
  Term question;
  Sprite picture;
  int extra;
};

// The bomb is asked about first, so a bomb on a timed level still offers moves and not seconds.
// Without a bomb, the level's own limit decides which of the two is sold.
Offer OfferFor(bool isBomb) {
  if (isBomb) {
    return {{"match3_bomb_title"},
            {"match3_bomb_offer"},
            "match3/Piece0TimeBomb"_sprite,
            LevelManager::ExtraFailedMoves};
  }
  if (LevelManager::THIS->levelData.IsTimed()) {
    return {ScriptLocalization::Time_s_up_,
            {"match3_time_offer"},
            ProductOf(BoostType::ExtraTime).icon,
            LevelManager::ExtraFailedSecs};
  }
  return {ScriptLocalization::Out_of_moves, ScriptLocalization::aOut_of_moves,
          ProductOf(BoostType::ExtraMoves).icon, LevelManager::ExtraFailedMoves};
}

}  // namespace

PreFailed& BuildPreFailed(SceneObject& parent, bool isBomb) {
  const Offer offer = OfferFor(isBomb);
  const auto frame = MenuFrame(parent, "PreFailed", {1160, 820}, offer.title());
  auto& menu = frame.root.Add<PreFailed>();
  menu.popup = frame.popup;
  AddPurse(frame);

  SceneObject& showpiece =
      AddShowpiece(frame.panel, ui::TopLeft(250, -240).Sized(190, 190), offer.picture);
  // An offer of 5 reads "+5" here. The number comes from the LevelManager constants, so a change
  // there shows up in the popup without a change to this layout.
  kit::Label(showpiece, "FailedCount", ui::BottomLeft(10, 20), '+' + std::to_string(offer.extra),
             kit::kNumberText.Sized(80).Colored(kit::kGold));
  kit::Label(frame.panel, "Question", ui::Inset(440, 120, 70, 470), offer.question(),
             kit::kPanelText.Sized(46).Aligned(Align::Left));

  SceneObject& tray = kit::Inset(frame.panel, "Tray", ui::BottomBand(315, 210, 70));
  kit::Label(tray, "FailedDescription", ui::TopBand(-32, 44, 20), FailedDescription(),
             kit::kSmallText.Sized(34));
  AddTargetGroup(tray, ui::Inset(10, 52, 10, 8), TargetUse::Remaining);

  SceneObject& buttons = kit::Row(frame.panel, "Buttons", ui::BottomBand(120, 120));
  kit::RedButton(buttons, "ButtonGiveUp", {}, Translate("match3_give_up"))
      .OnPress(menu, &PreFailed::GiveUp);
  AdsButton(buttons, {}).OnPress(menu, &PreFailed::ShowAds);
  PriceButton(buttons, "ButtonBuy", {}, kFailedCost).OnPress(menu, &PreFailed::BuyFailed);
  return menu;
}

}  // namespace mirt::match3
