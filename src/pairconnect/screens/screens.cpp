/*
 * Moves the pieces of the interface on and off the screen. Enter and Leave do the work for a
 * single piece, and the public methods combine them with the page that UIManager keeps. Since they
 * animate the panels themselves, they pass `true` to ShowPage. Both cancel the piece's running
 * tween first, so a move can be reversed halfway.
 */
#include "pairconnect/screens/screens.h"

#include "core/audio/sound.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "pairconnect/screens/ui_manager.h"

namespace mirt::pairconnect {
namespace {

constexpr float kEnterSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kGuideSeconds = 0.4f;

// How far a piece is from its place while it is away, in its own heights.
constexpr float kPanelAway = 1.2f;
constexpr float kButtonsAway = 2;
constexpr float kTopBarAway = 1;

// Positive heights are up and negative ones down: the top bar, 124 high, is away at {0, 124}.
Vec2 Away(SceneObject& piece, float heights) { return {0, heights * piece.GetRect().Size().y}; }

void Enter(SceneObject& piece, float fromHeights) {
  tween::Cancel(piece);
  // One that has not quite left is enabled anew, so that a list shows the latest progress.
  piece.SetActive(false);
  piece.SetActive(true);
  // Leave turned input off, and nothing else here turns it back on.
  piece.GetOrAdd<ui::Group>().isInteractable = true;
  piece.GetRect().SetAnchoredPosition(Away(piece, fromHeights));
  tween::MoveAnchored(piece, {}, kEnterSeconds).Curve(Ease::OutBack);
}

void Leave(SceneObject& piece, float toHeights) {
  tween::Cancel(piece);
  piece.GetOrAdd<ui::Group>().isInteractable = false;
  // The piece takes no presses while it slides, and is deactivated only on arrival. Enter has to
  // cancel this tween, or a piece brought back early would be switched off.
  tween::MoveAnchored(piece, Away(piece, toHeights), kLeaveSeconds).Then(piece, [&piece] {
    piece.SetActive(false);
  });
}

void ShowPanel(SceneObject& shown, SceneObject& hidden) {
  Enter(shown, kPanelAway);
  Leave(hidden, -kPanelAway);
}

}  // namespace

void Screens::ShowLevels() {
  UIManager::Instance().ShowPage(Page::LevelPage, true);
  ShowPanel(*goPanel_Levels, *goPanel_Missions);
}

void Screens::ShowPanelMissionsFromLevels() {
  PlayClick();
  UIManager::Instance().ShowPage(Page::StartPage, true);
  ShowPanel(*goPanel_Missions, *goPanel_Levels);
}

void Screens::NowPlay() {
  Leave(*goScenery, -kPanelAway);
  Leave(*goButtonsSettings, kButtonsAway);
  Leave(*goButtonsBottom, -kButtonsAway);
  ShowGuiPlaying();
  ShowPanel(*goPanel_Game, *goPanel_Levels);
}

// Each piece returns from the side to which NowPlay sent it. The game panel is not touched here;
// HideGame takes it away.
void Screens::NowQuitPlay() {
  Enter(*goScenery, -kPanelAway);
  Enter(*goButtonsSettings, kButtonsAway);
  Enter(*goButtonsBottom, -kButtonsAway);
  HideGuiPlaying();
  Enter(*goPanel_Levels, kPanelAway);
}

void Screens::ShowGame() { Enter(*goPanel_Game, kPanelAway); }
void Screens::HideGame() { Leave(*goPanel_Game, -kPanelAway); }
void Screens::ShowGuiPlaying() { Enter(*goPanelTop, kTopBarAway); }
void Screens::HideGuiPlaying() { Leave(*goPanelTop, kTopBarAway); }

void Screens::ActionButtonShowGuide() {
  tween::Cancel(cgPanel_Guide->Object());
  cgPanel_Guide->Object().SetActive(true);
  cgPanel_Guide->alpha = 0;
  cgPanel_Guide->isInteractable = true;
  tween::Fade(*cgPanel_Guide, 1, kGuideSeconds);
}

void Screens::ActionButtonHideGuide() {
  tween::Cancel(cgPanel_Guide->Object());
  cgPanel_Guide->isInteractable = false;
  // The object stays active until the fade ends, and showing the guide again cancels the pending
  // switch-off.
  tween::Fade(*cgPanel_Guide, 0, kGuideSeconds).Then(*this, [this] {
    cgPanel_Guide->Object().SetActive(false);
  });
}

}  // namespace mirt::pairconnect
