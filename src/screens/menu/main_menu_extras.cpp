/*
 * Handles the menu's secondary buttons: missions, pets, shop, scores, settings, rating, the cup
 * and the rewarded gift. Most of the extras pass through `Accept`, which holds them back while the
 * player is being guided elsewhere, and then hide the menu before their screen opens. The gift
 * takes a longer path: the button fades out, an alert offers an ad, and the payment comes from the
 * callback handed to the ad.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "core/services/analytics.h"
#include "core/services/leaderboards.h"
#include "core/services/manager_ads.h"
#include "core/services/recommend.h"
#include "core/state/cs_language.h"
#include "core/state/gb.h"
#include "core/ui/alert.h"
#include "core/utils/delay.h"
#include "engine/animation/particles.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "screens/inventory/inventory_pet.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/mode_unlocks.h"
#include "screens/menu/popup_cup.h"
#include "screens/missions/missions.h"
#include "screens/popups/ads_reward.h"
#include "screens/settings/settings.h"
#include "screens/shop/shop.h"

namespace mirt {
namespace {

constexpr float kGiftFadeSeconds = 0.3f;
constexpr float kConfettiScale = 2;

void Report(std::string_view button) {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUTTON_MAIN_MENU, button);
}

// Clicks, and tells whether the button may act.
bool Accept(std::string_view button, bool isHeldBack = false) {
  // The click answers the press even when the button is held back, but only accepted presses reach
  // the analytics.
  PlayClick();
  if (isHeldBack || MainMenu::IsFocusingButtonModeMatch3()) return false;
  Report(button);
  return true;
}

// At this level `NextButton` points to the missions, so the shop and the scores are held back
// while missions and pets stay open.
bool IsFocusingMissions() { return GB.levelMax == kLevelOfExtras; }

}  // namespace

void MainMenu::ActionButtonExtra_Missions() {
  if (!Accept("missions")) return;
  HideMainGui();
  UtilsMirt::ShowMissions();
}

void MainMenu::ActionButtonExtra_Pet() {
  if (!Accept("pet")) return;
  HideMainGui();
  UtilsMirt::ShowInventoryPet(true);
}

void MainMenu::ActionButtonExtra_Shop() {
  // The menu also calls this by itself after some scene changes, so that automatic opening clicks
  // and can be held back just like a press.
  if (!Accept("shop", IsFocusingMissions())) return;
  HideMainGui();
  UtilsMirt::ShowShop(ShopTab::Fish);
}

void MainMenu::ActionButtonExtra_Score() {
  // The menu stays in place here, unlike with the other extras.
  if (Accept("leaderboard", IsFocusingMissions())) UtilsMirt::ShowLeaderBoardsAll();
}

void MainMenu::ActionButtonSettings() {
  // Settings skip `Accept` on purpose of access: they open even while the player is being led to
  // another button.
  PlayClick();
  Report("settings");
  HideMainGui();
  UtilsMirt::ShowSettings();
}

void MainMenu::ActionButtonRate() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_BUTTON_RATE, "mainMenu");
  PlayClick();
  UtilsMirt::AskToRate();
}

void MainMenu::ShowCup() {
  PlayClick();
  HideMainGui();
  // The popup is handed the way back, so `ShowMainGui` is passed as its callback.
  UtilsMirt::ShowPopupCup({*this, &MainMenu::ShowMainGui});
}

void MainMenu::ActionButtonGiftAds() {
  Report("gift");
  PlaySound(acSound_StarPopup);
  SceneObject& gift = cgButtonGiftAds->Object();
  // The confetti hangs from the menu and not from the gift, which is destroyed after 0.3 s and
  // would take its children along. It removes its own object when it is done.
  SceneObject& confetti = Object().AddChild("Confetti");
  confetti.SetPosition(gift.Position());
  confetti.SetScale(kConfettiScale);
  confetti.Add<Particles>(ManagerResource::vfxConfettiBlastRainbow,
                          ParticlesOptions{.destroysObject = true});
  // Presses are refused from the first frame of the fade, otherwise a quick second tap would make
  // a second offer.
  cgButtonGiftAds->isInteractable = false;
  tween::Fade(*cgButtonGiftAds, 0, kGiftFadeSeconds).Then(gift, &SceneObject::Destroy);
  // The delay belongs to the menu because the gift is being destroyed at about the moment it runs
  // out.
  DoDelay(*this, kGiftFadeSeconds, &MainMenu::OfferGift);
}

void MainMenu::RemoveButtonAds() {
  // The handle is tested because there may be no button left to remove.
  if (cgButtonGiftAds) cgButtonGiftAds->Object().Destroy();
}

void MainMenu::OfferGift() {
  const auto watch = [this] {
    // "yes" records the player's consent, not a finished ad. The diamonds are left to `PayGift`,
    // the callback given to the ad.
    UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_RESULT_GIFT, "yes");
    ManagerAds::ShowAdRewarded({*this, &MainMenu::PayGift});
  };
  UtilsMirt::ShowPopupAlert({.title = ScriptLocalization::Watch_Ads(),
                             .content = ScriptLocalization::Watch_an_Ads_to_get_diamonds(),
                             .isConfirm = true,
                             .actionButtonOk = {*this, watch},
                             .actionButtonCancel = [] {
                               UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_RESULT_GIFT, "no");
                             }});
}

void MainMenu::PayGift() {
  // The gift is the first money pack that costs nothing. The result is used without a check, so
  // the table must keep at least one entry with a price of zero or less.
  const M_ShopItem& pack = std::ranges::find_if(CS::SHOP_MONEY_MIRT, [](const auto& entry) {
                             return entry.second.price <= 0;
                           })->second;
  PlaySound(acSound_Reward_Short);
  UtilsMirt::AddMoneyFromAdsReward(
      pack.valueMoney, pack.price,
      fmt::format("+{} {}.\n{}", pack.valueMoney, ScriptLocalization::Diamonds(),
                  ScriptLocalization::aThank_you_for_your_time_()),
      *this);
}

}  // namespace mirt
