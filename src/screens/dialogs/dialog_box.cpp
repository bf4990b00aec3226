/*
 * Gives the dialog its sliding form: it sets the edge, the speaker's name and the picture, and
 * leaves the sentences to the base class. The base calls back into the entrance and exit defined
 * here.
 */
#include "screens/dialogs/dialog_box.h"

#include "core/fx/attention.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

constexpr float kHiddenDistance = 300;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBobRatio = 1.05f;
constexpr float kBobSeconds = 0.5f;

}  // namespace

void DialogBox::StartDialog(const M_Dialog& dialog, Action onComplete, Action onCompleteTyping) {
  yHidden_ = dialog.isTop ? kHiddenDistance : -kHiddenDistance;
  // Anchor and pivot share the edge, so an offset of 300 outwards hides the box and 0 lays it
  // against the edge.
  const Vec2 edge{0.5f, dialog.isTop ? 1 : 0};
  goContainer->GetRect().SetAnchors(edge, edge);
  goContainer->GetRect().SetPivot(edge);
  textTitle->SetText(dialog.name);
  imageTalker->SetSprite(dialog.sprite);
  // Comes last, because the base enters at once and `Enter` needs the anchors and `yHidden_`.
  DialogBubble::StartDialog(dialog, std::move(onComplete), std::move(onCompleteTyping));
}

void DialogBox::Enter(Vec2 place) {
  goContainer->GetRect().SetAnchoredPosition({0, yHidden_});
  tween::MoveAnchored(*goContainer, place, kSlideSeconds)
      .InRealTime()
      .Then(*this, &DialogBox::AnimateAvatar);
}

Tween DialogBox::Leave() {
  tweenAnim_.Cancel();
  tween::Fade(*cgImageBg, 0, kSlideSeconds).InRealTime();
  // Keeping x makes the box leave straight up or down.
  const float x = goContainer->GetRect().AnchoredPosition().x;
  return tween::MoveAnchored(*goContainer, {x, yHidden_}, kSlideSeconds);
}

void DialogBox::AnimateAvatar() {
  tweenAnim_ = UtilsMirt::AnimateUI_NotifyTransformY(imageTalker->Object(), kBobRatio, kBobSeconds)
                   .InRealTime();
}

}  // namespace mirt
