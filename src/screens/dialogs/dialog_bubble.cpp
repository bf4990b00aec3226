/*
 * Plays a dialog sentence by sentence: each call for the next one takes it from the queue and
 * types it out, and a call with none left closes the dialog. Entrance, exit and sizing are
 * separate steps that a derived dialog can replace. An open dialog is listed in the shared game
 * state until it is destroyed. Closing can begin only once, and the final action follows the exit
 * animation.
 */
#include "screens/dialogs/dialog_bubble.h"

#include "core/audio/sound.h"
#include "core/scenes/navigation.h"
#include "core/state/gb.h"
#include "engine/scene/scene_object.h"
#include "engine/text/typewriter.h"
#include "engine/text/utf8.h"
#include "engine/ui/group.h"

namespace mirt {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kSecondsPerCharacter = 0.03f;
constexpr int kCharactersPerSound = 3;
constexpr int kBlinkFrames = 20;
constexpr int kLongestShortSentence = 90;
constexpr float kShortHeight = 325;
constexpr float kTallHeight = 390;

// In a dialog's place, -1 stands for a coordinate that was not given.
float OrZero(float coordinate) { return coordinate == -1 ? 0 : coordinate; }

}  // namespace

void DialogBubble::StartDialog(const M_Dialog& dialog, Action onComplete, Action onCompleteTyping) {
  sentences_.assign(dialog.sentences.begin(), dialog.sentences.end());
  actionOnComplete_ = std::move(onComplete);
  actionOnCompleteTyping_ = std::move(onCompleteTyping);
  Enter({OrZero(dialog.x), OrZero(dialog.y)});
  DisplayNextSentence();
  GB.listDialogs.emplace_back(this);
}

void DialogBubble::DisplayNextSentence() {
  if (isClosing_) return;
  if (sentences_.empty()) return EndDialog();

  std::string sentence = std::move(sentences_.front());
  sentences_.pop_front();
  if (sentences_.empty()) {
    textContinue->SetText("x");
    // The mark stays lit on the last sentence, since `OnFrame` blinks it only while others wait.
    goTextContinue->SetActive(true);
  }
  MakeRoomFor(sentence);
  // Stops a sentence still being typed, so two never write into the same text. Its typing callback
  // is then skipped.
  StopRoutines();
  StartRoutine(Type(std::move(sentence)));
}

Routine DialogBubble::Type(std::string sentence) {
  co_await TypeText(textContent, std::move(sentence), kSecondsPerCharacter, [](int index) {
    if (index % kCharactersPerSound == 0) PlaySound(acSound_Dialog);
  });
  actionOnCompleteTyping_();
}

void DialogBubble::OnFrame() {
  // The count moves only while sentences wait, and the mark flips once in 20 such frames.
  if (!sentences_.empty() && count_++ % kBlinkFrames == 0) {
    goTextContinue->SetActive(!goTextContinue->IsActiveSelf());
  }
}

void DialogBubble::EndDialog() {
  // Covers a last sentence that was cut short. If it was typed to its end, the callback has run
  // already and runs again here, so it must bear repeating.
  actionOnCompleteTyping_();
  Close(actionOnComplete_);
}

void DialogBubble::Dismiss() { Close({}); }

void DialogBubble::Close(Action then) {
  // The first call decides: a later one is ignored together with its action.
  if (std::exchange(isClosing_, true)) return;
  StopRoutines();
  Object().GetOrAdd<ui::Group>().isInteractable = false;
  // Ends an entrance still under way, which would otherwise pull against the exit.
  tween::Cancel(*goContainer);
  Leave().InRealTime().Then(*this, [this, then = std::move(then)] {
    // The dialog leaves the list before the action runs, so an action that opens another dialog
    // does not find this one there.
    DestroyDialog();
    if (!UtilsMirt::IsLeavingScene()) then();
  });
}

void DialogBubble::DestroyDialog() {
  std::erase_if(GB.listDialogs, [this](const auto& view) { return view.Get() == this; });
  Object().Destroy();
}

void DialogBubble::Enter(Vec2 place) {
  goContainer->GetRect().SetAnchoredPosition(place);
  goContainer->SetScale(0);
  tween::Scale(*goContainer, 1, kScaleSeconds).Curve(Ease::OutBack).InRealTime();
}

Tween DialogBubble::Leave() {
  return tween::Scale(*goContainer, 0, kScaleSeconds).Curve(Ease::InBack);
}

void DialogBubble::MakeRoomFor(const std::string& sentence) {
  // Counted in characters, not bytes, so accented letters do not make a sentence longer. 90
  // characters still get the low box, 91 the tall one.
  const bool isShort = utf8::CountCharacters(sentence) <= kLongestShortSentence;
  Rect& rect = goContainer->GetRect();
  rect.SetSize({rect.Size().x, isShort ? kShortHeight : kTallHeight});
}

}  // namespace mirt
