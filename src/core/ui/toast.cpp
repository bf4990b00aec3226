/*
 * Shows one short message at a time on a single toast object that GB keeps and that moves from
 * screen to screen. A request is refused while the toast is busy; otherwise the toast is built or
 * reused, put in front and shown. From there delays lead it through its fade to hiding, which is
 * the step that frees it for the next message.
 */
#include "core/ui/toast.h"

#include "core/audio/sound.h"
#include "core/state/cs_screen.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "core/utils/delay.h"
#include "engine/animation/tween.h"
#include "engine/text/text.h"
#include "engine/text/typewriter.h"
#include "engine/ui/image.h"

namespace mirt {
namespace {

constexpr float kDisappearSeconds = 2.5f;
constexpr float kGlassInSeconds = 0.2f;
constexpr float kGlassOutSeconds = 1.2f;
constexpr Vec2 kGlassPadding{90, 30};

// Only the named lengths are translated; other values are taken as plain seconds.
float DisplaySeconds(float seconds) {
  if (seconds == CS::TOAST_LENGTH_SHORT) return 4;
  if (seconds == CS::TOAST_LENGTH_MEDIUM) return 6.5f;
  if (seconds == CS::TOAST_LENGTH_LONG) return 9.5f;
  return seconds;
}

}  // namespace

void ToastGameplay::Show(std::string text, float seconds, Action action) {
  if (std::exchange(isBusy_, true)) return;
  Object().SetActive(true);
  typewriter->ShowText(std::move(text));
  // A fade left over from a toast that was hidden early would pull against the new one.
  tween::Cancel(imageGlass->Object());
  // Measured after the new text is set, so that the glass fits this message and not the last.
  imageGlass->Object().GetRect().SetSize(textContent->UsedSize() + kGlassPadding);
  imageGlass->color.a = 0;
  tween::Fade(*imageGlass, 1, kGlassInSeconds).InRealTime();

  // No delay is started, so the action never runs and the toast stays busy until it is
  // deactivated.
  if (seconds == CS::TOAST_LENGTH_INFINITY) return;
  DoDelay(*this, DisplaySeconds(seconds), [this, action = std::move(action)] {
    Disappear();
    // The toast is still busy here, so an action that asks for another toast is refused. A short
    // one blocks others for 4 seconds plus the 2.5 of its disappearance.
    action();
  });
}

void ToastGameplay::Disappear() {
  typewriter->StartDisappearing();
  tween::Fade(*imageGlass, 0, kGlassOutSeconds).Curve(Ease::InQuad).InRealTime();
  DoDelay(*this, kDisappearSeconds, &ToastGameplay::Hide);
}

// Also when the screen that it was shown on is hidden, which has ended its delays.
void ToastGameplay::Hide() {
  isBusy_ = false;
  Object().SetActive(false);
}

bool UtilsMirt::ShowToastGameplay(std::string text, float seconds, bool isPlayingSound,
                                  SceneObject* parent, Action action) {
  SceneObject& holder = ParentOrCanvas(parent);
  if (!holder.IsActive()) return false;
  // The last one may have been destroyed with the screen that it was shown on.
  if (!GB.toastGameplay || GB.toastGameplay->IsDoomed()) {
    GB.toastGameplay = Instantiate(BuildToastGameplay, holder).Object();
  }
  ToastGameplay& toast = *GB.toastGameplay->Get<ToastGameplay>();
  if (toast.IsBusy()) return false;

  toast.Object().SetParent(holder);
  toast.Object().MoveToFront();
  toast.Show(std::move(text), seconds, std::move(action));
  if (isPlayingSound) PlaySound(acSound_Notify);
  return true;
}

}  // namespace mirt
