/*
 * Behaviour of the pause screen: it pops up whenever its object is enabled and passes the player's
 * choice on to the level driver. GB.isQuittingFromPaused is the shared state: once quitting has
 * begun, neither button does more than click.
 */
#include "screens/hud/stage_pause.h"

#include "core/audio/sound.h"
#include "core/state/cs_scenes.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

constexpr float kOpeningScale = 0.8f;
constexpr float kOpeningSeconds = 0.22f;

}  // namespace

void StagePause::Init(std::string title) { textTitle->SetText(std::move(title)); }

void StagePause::OnEnable() {
  Object().MoveToFront();
  goPanel->SetScale(kOpeningScale);
  // On real time, so that the panel opens even while game time stands still.
  tween::Scale(*goPanel, 1, kOpeningSeconds).Curve(Ease::OutBack).InRealTime();
}

void StagePause::ResumeGame() {
  PlayClick();
  if (!GB.isQuittingFromPaused) ManagerGame::instance->ResumeGame();
}

void StagePause::QuitGame() {
  PlayClick();
  if (GB.isQuittingFromPaused) return;
  // Set before anything else, so that a repeated press neither counts another pause nor quits
  // again.
  GB.isQuittingFromPaused = true;
  GB.fromMirt = CS::FROM_PAUSED;
  ++GB.pausesMirt;

  ManagerGame& game = *ManagerGame::instance;
  // Only an adventure is saved here, and only when QuitGame runs the callback.
  game.QuitGame(true, {game, [&game] {
                         if (UtilsMirt::IsAdventure()) game.SaveEverythingAndSync(true);
                       }});
}

// Left set, it would cut short the pulse of the next scene's diamond bar.
void StagePause::OnDestroy() { GB.isQuittingFromPaused = false; }

}  // namespace mirt
