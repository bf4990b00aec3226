#pragma once

#include <string>

#include "engine/assets/asset_name.h"
#include "engine/scene/component.h"

// Telling others of the game earns a growth boost, and later a rare pet. Both last for good.
namespace mirt {

namespace kit {
class Popup;
}

inline constexpr RigName kRarePetRig = "pets/AttackPopOutXtra"_rig;

enum class ShareReward { BoostGrow, RarePet };

// The level selector's two offers.
void ShowPopupShareRewardBoostGrow();
void ShowPopupShareRewardRarePet();

// The offer of the rare pet.
class PopupShareReward : public Component {
 public:
  void ActionButtonFB();
  void ActionButtonX();

  Handle<kit::Popup> popup;
};

PopupShareReward& BuildPopupShareReward(SceneObject& parent);

// The poster that is shared for the reward, as a PNG. Empty where nothing can be drawn.
std::string DrawSharePicture(ShareReward reward);

}  // namespace mirt
