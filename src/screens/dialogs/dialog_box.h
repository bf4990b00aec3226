#pragma once

#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "screens/dialogs/dialog_bubble.h"

namespace mirt {

// A dialog that slides in from the top or the bottom edge, with its speaker's name and picture.
class DialogBox : public DialogBubble {
 public:
  void StartDialog(const M_Dialog& dialog, Action onComplete, Action onCompleteTyping) override;
  DialogKind Kind() const override { return DialogKind::Box; }

  Handle<Text> textTitle;
  Handle<ui::Image> imageTalker;
  Handle<SceneObject> goImageBg;  // Keeps presses from the screen below.
  Handle<ui::Group> cgImageBg;

 private:
  void Enter(Vec2 place) override;
  Tween Leave() override;
  void MakeRoomFor(const std::string& /*sentence*/) override {}
  void AnimateAvatar();

  Tween tweenAnim_;
  float yHidden_ = 0;
};

DialogBox& BuildDialogBox(SceneObject& parent);

}  // namespace mirt
