/*
 * Decides what the menu draws attention to and what its guide says each time the menu comes into
 * view. `FinalizeUI` first pulses the button the player should press next, then speaks about newly
 * opened features or modes, and falls back to a greeting or a tip when there is no such news.
 * Progress in `GB` and the flags for modes already played drive these choices, and
 * `levelId_ForReward` carries the level whose win is still to be announced.
 */
#include <algorithm>

#include "core/fx/attention.h"
#include "core/persistence/stored_keys.h"
#include "core/state/cs_language.h"
#include "core/state/cs_screen.h"
#include "core/ui/dialogs.h"
#include "core/utils/delay.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "screens/menu/adventure_entry.h"
#include "screens/menu/date_time_teller.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/mode_unlocks.h"

namespace mirt {
namespace {

constexpr float kPulseScale = 1.18f;
// The adventure's button is so wide that the usual pulse would push it off the screen.
constexpr float kWidePulseScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kSpeechDelay = 0.32f;
constexpr float kCalendarDelay = 1;

// True only while the player stands exactly one level past the unlocking one; a further win ends
// it even if the mode was never played.
bool HasJustUnlocked(const ModeUnlock& mode) { return GB.levelMax == Offset(mode.after, 1); }

// The mode that the first win of `level` announces. Match-three rush opens after 4-9, which has no
// reward of its own: it is announced when the adventure ends, as its button begins to pulse, unless
// it has been played by then.
const ModeUnlock* AnnouncedAfter(E_LevelId level) {
  if (level == kAllLevels.last) return GB.didPlayModeMatchRush ? nullptr : &kMatchRushUnlock;
  const auto* mode = std::ranges::find(kModeUnlocks, level, &ModeUnlock::after);
  return mode == std::end(kModeUnlocks) ? nullptr : mode;
}

}  // namespace

void MainMenu::FinalizeUI() {
  PulseNextButton();
  const bool isGuidingExtras = GB.levelMax == kLevelOfExtras;
  if (isGuidingExtras) {
    Say(ScriptLocalization::aGreat__Extra_features_have_been_unlocked() +
        ScriptLocalization::Tasks() + ".");
  }
  if (GB.launchTimes > 1) {
    DateTimeTeller& teller = *dateTimeTeller;
    // The delay runs on the teller, not on the menu, so that `HideMainGui` can cancel it through
    // `StopRoutines`. The first launch gets no calendar.
    DoDelay(teller, kCalendarDelay, [&teller] { teller.ShowDailyRewards(false); });
  }

  const bool didAnnounce = ShowGuideUnlocked();
  // This must follow `ShowGuideUnlocked`, which reads the value. Clearing and saving it keeps the
  // same win from being announced again when a screen closes over the menu.
  GB.levelId_ForReward = 0;
  SaveField(GB.levelId_ForReward);
  GB.triggerSync = true;

  // The menu can come back while an older greeting is still waiting, and two of them would talk
  // over each other.
  greeting_.Stop();
  if (!didAnnounce && !isGuidingExtras) greeting_ = StartRoutine(ShowDialogConversation_Guide1_1());
}

// The first match wins, so the order is the order of guidance: adventure, missions, match-three,
// then the newer modes. With nothing left to point out, no button pulses.
SceneObject* MainMenu::NextButton() const {
  if (GB.levelMax < kLevelOfExtras) return goButton_ModeAdventure;
  if (GB.levelMax == kLevelOfExtras) return goButtonMissions;
  if (IsFocusingButtonModeMatch3()) return goButton_ModeMatch3.object;
  if (HasJustUnlocked(kRushUnlock) && !GB.didPlayModeRush) return goButton_ModeRush.object;
  if (HasJustUnlocked(kOnetUnlock) && !GB.didPlayModeOnet) return goButton_ModeOnet.object;
  if (StarsOf(kAllLevels.last) > 0 && !GB.didPlayModeMatchRush)
    return goButton_ModeMatchRush.object;
  return nullptr;
}

void MainMenu::PulseNextButton() {
  if (pulsing_) {
    // A cancelled pulse can leave the button at any size in between, so its scale is put back to 1
    // before another pulse begins.
    tween::Cancel(*pulsing_);
    pulsing_->SetScale(1);
  }
  pulsing_ = NextButton();
  if (!pulsing_) return;
  const float scale = pulsing_.Get() == goButton_ModeAdventure ? kWidePulseScale : kPulseScale;
  UtilsMirt::AnimateUI_NotifyScale(*pulsing_, Tween::kEndless, scale, kPulseSeconds, true);
}

bool MainMenu::ShowGuideUnlocked() {
  const ModeUnlock* mode = AnnouncedAfter(static_cast<E_LevelId>(GB.levelId_ForReward));
  if (!mode) return false;
  Say(ScriptLocalization::aNew_game_mode_unlocked() + mode->name());
  return true;
}

Routine MainMenu::ShowDialogConversation_Guide1_1() {
  co_await RealSeconds(kSpeechDelay);
  if (GB.levelMax == kAllLevels.first && !GB.didGuide1) {
    // The flag is set and saved before the words appear, so the welcome is not repeated even if
    // the game closes while it is on screen.
    GB.didGuide1 = true;
    SaveField(GB.didGuide1);
    Say(ScriptLocalization::aWelcome_to_Duvozivo_short() + " " +
        ScriptLocalization::aPlease_tap_on_the_Adventure());
    co_return;
  }

  // On the first launch the first greeting gives the opening tip and later ones a random tip.
  // `didWelcome_` is not saved and lasts only as long as this menu object.
  const bool isWelcome = GB.launchTimes <= 1 && !std::exchange(didWelcome_, true);
  M_Dialog tip =
      UtilsMirt::GuideSays({isWelcome ? CS::TIPS.front() : DecorationRandom().Pick(CS::TIPS)});
  tip.isTop = true;
  tip.x = CS::X_POSITION_DIALOG_BUBBLE_TOP__MAIN_MENU;
  tip.y = CS::Y_POSITION_DIALOG_BUBBLE_TOP__MAIN_MENU;
  // With the wait at the top, the bubble appears about 0.64 s after the menu settles.
  // `HideMainGui` can stop the routine during either wait.
  co_await RealSeconds(kSpeechDelay);
  UtilsMirt::ShowDialogBubble(mermaid, E_AnimationState::IdleTalk, E_AnimationState::Idle,
                              {std::move(tip)}, rtParentBubbles);
}

void MainMenu::Say(std::string sentence) const {
  UtilsMirt::ShowDialogBox({UtilsMirt::GuideSays({std::move(sentence)})}, false, false,
                           rtParentDialogs);
}

}  // namespace mirt
