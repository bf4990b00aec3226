/*
 * Builds the win and loss panels and stores in their components the widgets that Show and SetData
 * fill in later. Both share the dimmed frame, the title for the level number and a row of buttons
 * that starts with the way back to the list. Their buttons call separate GameMgr methods for a win
 * and for a loss, so the game knows which result is being left.
 */
#include "core/localization/localize.h"
#include "core/resources/effects.h"
#include "engine/animation/particles.h"
#include "kit/kit.h"
#include "pairconnect/game_mgr.h"
#include "pairconnect/screens/result_panels.h"
#include "screens/dialogs/mermaid.h"
#include "screens/popups/popup_reward_gems.h"

namespace mirt::pairconnect {
namespace {

// The stars pop in this order, from left to right, with the middle one larger and 30 higher.
// PopStarsAndReward indexes `stars` by the star count, so a level must not give more stars than
// there are places here.
constexpr Placement kStarPlaces[] = {ui::Top(-200, -225).Sized(180, 180),
                                     ui::Top(0, -195).Sized(220, 220),
                                     ui::Top(200, -225).Sized(180, 180)};
constexpr Placement kRoundButton = ui::Centre().Sized(128, 128);
constexpr Placement kWideButton = ui::Centre().Sized(420, 128);

// The row of buttons, with the way back to the list as its first.
SceneObject& BuildButtons(SceneObject& content, GameMgr& game, void (GameMgr::*toMenu)()) {
  SceneObject& row = kit::Row(content, "Buttons", ui::BottomBand(125, 128));
  // The handler is passed in because a win and a loss return to the list through different
  // methods. The back key does the same as this button.
  kit::RoundButton(row, "ButtonMenu", kRoundButton, kit::Glyph::List, kit::Tone::Red)
      .OnPress(game, toMenu)
      .OnBackKey();
  return row;
}

}  // namespace

LevelCompletePanel& BuildLevelCompletePanel(SceneObject& canvas, GameMgr& game) {
  SceneObject& root = canvas.AddChild("Win", ui::Fill());
  // The component sits on the outer root and the panel is a child of it, so showing or hiding the
  // panel is done below the object that runs the routines.
  auto& win = root.Add<LevelCompletePanel>();
  win.panel = BuildDimmedPanel(root, "PanelWin", ui::Centre(0, -20).Sized(900, 840));
  win.panel->dim->Object().AddChild("Confetti").Add<Particles>(ManagerResource::vfxConfetti);

  SceneObject& content = *win.panel->content;
  win.levelText = kit::Title(content);
  for (const Placement& place : kStarPlaces) {
    // The socket stays in view while Show scales the star inside it to 0, so a star that was not
    // earned is seen as an empty place.
    SceneObject& socket = kit::Picture(content, "Socket", place, "icons/StarEmpty"_sprite).Object();
    win.stars.emplace_back(kit::Picture(socket, "Star", ui::Fill(), "icons/Star"_sprite).Object());
  }
  SceneObject& score = kit::Inset(content, "Score", ui::Top(0, -400).Sized(700, 130));
  // Caption and value split the 700 wide box at x = 350: the caption runs from 40 to 350 and the
  // value from 350 to 660.
  Localize(kit::Label(score, "Caption", ui::Inset(40, 10, 350, 10), {},
                      kit::kHeadingText.Aligned(Align::Left)),
           ScriptLocalization::Score);
  win.scoreText = kit::Label(score, "Value", ui::Inset(350, 10, 40, 10), {},
                             kit::kNumberText.Sized(84).Colored(kit::kGold).Aligned(Align::Right));
  win.popupRewardGems = BuildPopupRewardGems(content, ui::Bottom(0, 285));

  SceneObject& buttons = BuildButtons(content, game, &GameMgr::GameOver_Win_Menu);
  kit::RoundButton(buttons, "ButtonReplay", kRoundButton, kit::Glyph::Replay)
      .OnPress(game, &GameMgr::GameOver_Win_Replay);
  Localize(kit::GreenButton(buttons, "ButtonNext", kWideButton), Term{"pairs_next"})
      .OnPress(game, &GameMgr::GameOver_Win_Next);
  BuildMermaid(content, ui::BottomLeft(-230, 20), E_AnimationState::Win);
  return win;
}

LevelFailedPanel& BuildLevelFailedPanel(SceneObject& canvas, GameMgr& game) {
  UIPanel& panel = BuildDimmedPanel(canvas, "PanelLoss", ui::Centre(0, -20).Sized(900, 680));
  auto& loss = panel.Object().Add<LevelFailedPanel>();
  loss.panel = panel;

  SceneObject& content = *panel.content;
  loss.levelText = kit::Title(content);
  // SetLit is not called on this row, as a lost level has no stars to show.
  kit::StarRow(content, "Stars", ui::Top(0, -200).Sized(520, 150));
  loss.reasonText = kit::Label(content, "Reason", ui::TopBand(-370, 130, kit::kPanelMargin), {},
                               kit::kHeadingText.Sized(84).Colored(kit::kRed));

  SceneObject& buttons = BuildButtons(content, game, &GameMgr::GameOver_Lose_Menu);
  Localize(kit::GreenButton(buttons, "ButtonReplay", kWideButton), Term{"pairs_replay"})
      .WithIcon(kit::Glyph::Replay)
      .OnPress(game, &GameMgr::GameOver_Lose_Replay);
  BuildMermaid(content, ui::BottomLeft(-230, 0), E_AnimationState::Lose);
  return loss;
}

}  // namespace mirt::pairconnect
