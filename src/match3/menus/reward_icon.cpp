/*
 * Shows a prize as a picture with an optional count and a line of text. The two public functions
 * turn their prize into these three values and share ShowReward, which plays one sound at once and
 * another when the popup's opened signal comes.
 */
#include "match3/menus/reward_icon.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "core/ui/placing.h"
#include "engine/animation/particles.h"
#include "match3/economy/boosts.h"
#include "match3/economy/lives.h"
#include "match3/menus/frame.h"
#include "match3/wheel/wheel_rules.h"

namespace mirt::match3 {
namespace {

kit::Popup& BuildReward(SceneObject& parent, Sprite icon, int count, std::string text) {
  const auto frame = MenuFrame(parent, "Reward", {800, 740}, ScriptLocalization::Reward());
  SceneObject& prize = AddShowpiece(frame.panel, ui::Top(0, -270).Sized(230, 230), icon);
  prize.AddChild("Sparkles", ui::Centre())
      .Add<Particles>(ManagerResource::vfxSparkles, ParticlesOptions{.clock = Clock::Real});
  // Zero leaves the badge out, for prizes whose amount stands in the text instead.
  if (count > 0) {
    kit::Label(prize, "Count", ui::BottomRight(10, 20), "×" + std::to_string(count),
               kit::kNumberText.Sized(72));
  }
  kit::Label(frame.panel, "Description", ui::BottomBand(255, 80, 60), std::move(text),
             kit::kHeadingText);
  kit::GreenButton(frame.panel, "ButtonOk", ui::Bottom(0, 120), ScriptLocalization::OK())
      .OnPress(frame.popup, &kit::Popup::Close)
      .OnBackKey();
  return frame.popup;
}

void ShowReward(Sprite icon, int count, std::string text) {
  PlaySound(acSound_Transition);
  UtilsMirt::ShowPopupTemplate(BuildReward, nullptr, icon, count, std::move(text))
      .opened.Connect([] { PlaySound(acSound_Reward_Short); });
}

}  // namespace

// BoostType::None stands for gems, so it is sorted out before ProductOf is asked for a boost.
Sprite IconOf(const RewardWheel& prize) {
  return prize.type == BoostType::None ? kGemSprite : ProductOf(prize.type).icon;
}

void ShowWheelReward(const RewardWheel& prize) {
  if (prize.type == BoostType::None) {
    // 50 gems give the text "+ 50" and no badge, while three boosts give the badge "×3" above the
    // name of the boost.
    ShowReward(kGemSprite, 0, "+ " + std::to_string(prize.count));
  } else {
    ShowReward(IconOf(prize), prize.count, ProductOf(prize.type).name());
  }
}

void ShowLifesReward() {
  // The badge shows the cap of lives, not how many were added.
  ShowReward("icons/Heart"_sprite, kCapOfLife, ScriptLocalization::Heart());
}

}  // namespace mirt::match3
