/*
 * Builds the reward row: diamond, amount and doubling button, 116 + 210 + 240 wide with two gaps
 * of 14, so 594 of the usual 620.
 */
#include "kit/kit.h"
#include "screens/popups/popup_reward_gems.h"

namespace mirt {

PopupRewardGems& BuildPopupRewardGems(SceneObject& parent, const Placement& place) {
  SceneObject& root = kit::Row(parent, "PopupRewardGems", kit::OrSized(place, {620, 130}), 14);
  // Off before the component is added, as `OnEnable` uses a handle that is set further down.
  root.SetActive(false);
  auto& reward = root.Add<PopupRewardGems>();
  kit::Picture(root, "Diamond", ui::Centre().Sized(116, 116), "items/Diamond"_sprite);
  reward.textAmountGems =
      kit::Label(root, "Amount", ui::Centre().Sized(210, 100), {}, kit::kNumberText.Sized(72));
  reward.goButtonDoubleGems =
      kit::OrangeButton(root, "ButtonDoubleGems", ui::Centre().Sized(240, 112), "x2")
          .WithIcon({"icons/Video"_sprite, 1.3f})
          .OnPress(reward, &PopupRewardGems::ActionButtonDoubleGems)
          .object;
  return reward;
}

}  // namespace mirt
