/*
 * Builds the in-game HUD in two places: the hint and shuffle boosts stand on the board, while
 * pause, level, time and score share a bar along the top of the canvas. Widgets whose text or
 * value changes during play are stored in the handles of `hud`, and presses go straight to the
 * boost or to the game. The bar is returned inactive, for the caller to bring in.
 */
#include "kit/kit.h"
#include "pairconnect/game_mgr.h"
#include "pairconnect/screens/game_panel.h"
#include "pairconnect/services/audio_manager.h"

namespace mirt::pairconnect {
namespace {

BoostView BuildBoost(SceneObject& parent, std::string name, const Placement& place, Boost& boost,
                     kit::Glyph glyph) {
  SceneObject& root = parent.AddChild(std::move(name), place.Sized(200, 280));
  const kit::ButtonParts use =
      kit::RoundButton(root, "ButtonUse", ui::Top(0, -80).Sized(160, 160), glyph, kit::Tone::Green)
          .OnPress(boost, &Boost::ActionButtonUse);
  const kit::ButtonParts offer =
      kit::OrangeButton(root, "ButtonAds", ui::Bottom(0, 60).Sized(196, 88))
          .OnPress(boost, &Boost::ActionButtonOffer);
  offer.label->SetStyle(offer.label->Style().Sized(36));
  // `offer` fills two fields, once as a button and once as a text, so the cooldown is written on
  // the button itself.
  return {kit::Badge(use.face, "Count", ui::TopRight(-18, -18).Sized(68, 68)), offer, offer};
}

}  // namespace

SceneObject& BuildHud(SceneObject& canvas, SceneObject& board, GameMgr& game, GamePanel& hud) {
  hud.hint = BuildBoost(board, "Hint", ui::Left(118, -40), *game.hint, kit::Glyph::Hint);
  hud.swap = BuildBoost(board, "Shuffle", ui::Right(-118, -40), *game.swap, kit::Glyph::Shuffle);

  SceneObject& bar = canvas.AddChild("TopBar", ui::TopBand(0, 124).Pivoted(0.5f, 1));
  bar.SetActive(false);
  kit::RoundButton(bar, "ButtonPause", ui::Left(76, -4).Sized(104, 104), kit::Glyph::Pause)
      .OnPress(game, &GameMgr::PauseGame)
      .OnBackKey();
  hud.levelText = kit::Label(kit::Glass(bar, "Level", ui::Left(310).Sized(320, 72)), "Text",
                             ui::Inset(20, 4, 20, 4), {}, kit::kNumberText);

  hud.timeBar = kit::ProgressBar(bar, "TimeBar", ui::Centre(20, 4).Sized(780, 60));
  // The time bar is 780 wide around x = 20, so its left end is at 20 - 390 = -370, and the clock
  // at -385 covers it.
  kit::Picture(bar, "Clock", ui::Centre(-385, 4).Sized(92, 92), "icons/Clock"_sprite);
  hud.textTime = kit::Label(bar, "Time", ui::Centre(20, 4).Sized(260, 60), {}, kit::kNumberText);

  hud.scoreText = kit::Counter(bar, "Score", ui::Right(-300).Sized(280, 72), "icons/Score"_sprite);
  BuildSoundSwitch(bar, ui::Right(-76, -4).Sized(104, 104), Audible::Both);
  return bar;
}

}  // namespace mirt::pairconnect
