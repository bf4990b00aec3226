#pragma once

#include "engine/scene/rect.h"
#include "engine/text/text.h"

namespace mirt {

// The diamonds won in a mini-game, on its result panel, with an offer to double them.
class PopupRewardGems : public Component {
 public:
  // Pays the diamonds, which the win has owed (reward_owed.h), and appears.
  void Award(int gems);
  void ActionButtonDoubleGems();

  Handle<Text> textAmountGems;
  Handle<SceneObject> goButtonDoubleGems;
  int gemsRewarded = 0;  // The amount before doubling.

 private:
  void OnEnable() override;
  void DoubleGems();
  void ShowAmount(int gems) const;

  bool isDoubled_ = false;
};

// 620 x 130 unless sized, and hidden until `Award`.
PopupRewardGems& BuildPopupRewardGems(SceneObject& parent, const Placement& place);

}  // namespace mirt
