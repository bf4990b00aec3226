#pragma once

#include <deque>
#include <string>

#include "core/ui/dialogs.h"
#include "engine/animation/tween.h"
#include "engine/text/text.h"

namespace mirt {

// Types out a speaker's sentences, one for each tap. It runs on real time.
class DialogBubble : public Component {
 public:
  // `onComplete` runs once the view has left, after the tap on its last sentence.
  virtual void StartDialog(const M_Dialog& dialog, Action onComplete, Action onCompleteTyping);
  void DisplayNextSentence();
  // Leaves without completing.
  void Dismiss();
  virtual DialogKind Kind() const { return DialogKind::Bubble; }

  void OnFrame() override;

  Handle<SceneObject> goContainer;
  Handle<SceneObject> goTextContinue;
  Handle<Text> textContent;
  Handle<Text> textContinue;

 protected:
  virtual void Enter(Vec2 place);
  virtual Tween Leave();
  virtual void MakeRoomFor(const std::string& sentence);

 private:
  Routine Type(std::string sentence);
  void EndDialog();
  void Close(Action then);
  void DestroyDialog();

  std::deque<std::string> sentences_;
  Action actionOnComplete_;
  Action actionOnCompleteTyping_;
  int count_ = 0;
  bool isClosing_ = false;
};

DialogBubble& BuildDialogBubble(SceneObject& parent);

}  // namespace mirt
