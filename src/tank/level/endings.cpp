/*
 * Ends a level as won or failed, and takes a failed one up again. Both wins and the failure go
 * through Finish, whose isFinished flag also stops the boss countdown and the crediting of coins
 * still in flight. An adventure win drops a chest whose routine leads to the collect button, a
 * rush win goes straight to its results, and a failure opens its screen after a short delay.
 * Revive undoes the failure.
 */
#include "core/audio/sound.h"
#include "core/fx/timer_count_down.h"
#include "core/resources/effects.h"
#include "core/state/table_records.h"
#include "core/ui/placing.h"
#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/hud.h"
#include "screens/results/chest_reward.h"
#include "screens/results/results.h"
#include "screens/results/winnings.h"
#include "tank/level/level_rules.h"
#include "tank/level/manager_game.h"
#include "tank/level/population.h"
#include "tank/level/run_record.h"
#include "tank/level/slot_rules.h"
#include "tank/rules/mode.h"
#include "tank/rules/progress.h"

namespace mirt {
namespace {

using UtilsMirt::IsAdventure;

constexpr int kRushStars = 3;
constexpr float kChestDelay = 0.15f;
constexpr float kFailedScreenDelay = 1.5f;

// The chest's opening. The last three count from its start.
constexpr float kRestAfterLanding = 0.2f;
constexpr float kConfettiAt = 1.16f;
constexpr float kFanfareAt = 1.5f;
constexpr float kCollectAt = 2;
constexpr float kBarFadeSeconds = 0.3f;

void Finish(M_GameSaved& run, bool isWin) {
  if (IsAdventure()) SetAdventureResumable(false);
  run.isWin = isWin;
  run.isFinished = true;
}

void ThrowConfetti(const ChestReward& chest) {
  SceneObject& confetti = chest.Object().AddChild("Confetti");
  confetti.SetPosition(chest.animatorChestReward->Object().Position());
  confetti.Add<Particles>(ManagerResource::vfxConfettiBlastRainbow,
                          ParticlesOptions{.destroysObject = true});
}

// The chest's own routine, so that it ends if the chest goes before it opens.
Routine OpenChest(Handle<ManagerGame> level, Handle<ChestReward> chest) {
  // Counted from the landing, the chest opens at 0.2 s, confetti follows at 1.36 s, the fanfare at
  // 1.7 s and the collect button at 2.2 s.
  co_await PlaySeconds(kRestAfterLanding);
  chest->Init();
  chest->Open();
  tween::After(*chest, kConfettiAt, [chest] { ThrowConfetti(*chest); });
  tween::After(*chest, kFanfareAt, [] { PlaySound(acSound_Reward_Short); });

  co_await PlaySeconds(kCollectAt);
  chest->ShowButtonCollect();
  tween::Fade(*level->hud->cgBarMoneyGreen, 0, kBarFadeSeconds);
  tween::Fade(*level->hud->cgBarScore, 0, kBarFadeSeconds);
}

Routine DropChest(Handle<ManagerGame> level) {
  co_await PlaySeconds(kChestDelay);
  const Handle<ChestReward> chest = UtilsMirt::ShowPopupTemplate(BuildChestReward);
  // The routine belongs to the chest but also needs the level, whose money and score bars it fades
  // out at the end.
  chest->action = {*level, [level, chest] { chest->StartRoutine(OpenChest(level, chest)); }};
}

Routine OpenFailedScreen(Handle<ManagerGame> level) {
  co_await PlaySeconds(kFailedScreenDelay);
  level->HideContentUnderlying();
  UtilsMirt::ShowStageFailed();
}

}  // namespace

void ManagerGame::WinAdventure() {
  Finish(*mGameSaved, true);
  Slot(kSlotChest).Lock(false);
  // The stars are set before ProcessWin and Winnings::Owe run, so that both find this stage's
  // result in place.
  GB.starsStage = CalculateStars(*mGameSaved);
  UtilsMirt::ProcessWin();
  Winnings::Owe();
  RemoveAllBosses(true);
  canvas->SetMode(Canvas::Mode::Camera);
  StartRoutine(DropChest(this));
}

// Every finished rush gets the full three stars, without a calculation.
void ManagerGame::FinishRush() {
  GB.starsStage = kRushStars;
  Finish(*mGameSaved, true);
  Winnings::Owe();
  RemoveAllBosses(true);
  HideContentUnderlying();
  UtilsMirt::ShowStageComplete();
}

void ManagerGame::ShowStageFailed() {
  // A level that is already won or lost cannot fail again, so a single failed screen is opened.
  if (mGameSaved->isFinished) return;
  Finish(*mGameSaved, false);
  // At once, or the clock could run out and win a scene that is lost.
  hud->timerCountDown->isPaused = true;
  StartRoutine(OpenFailedScreen(this));
}

// The finished flag is cleared after the fish are back and the content is shown, so the checks
// that depend on it stay quiet until then. The clock is started again for Rush alone, though a
// failure pauses it in any mode.
void ManagerGame::Revive() {
  DisableGun(true);
  ShowContentUnderlying();
  AddStartingFish(true);
  ResumeMusic(true);
  if (GB.modeGame == E_Mode::Rush) hud->timerCountDown->isPaused = false;
  mGameSaved->isFinished = false;
  GB.isAvailableGameSaved = IsAdventure();
}

}  // namespace mirt
