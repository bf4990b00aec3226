#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace mirt {
class PopupRewardGems;
class Text;
namespace kit {
class Popup;
}
}  // namespace mirt

namespace mirt::match3 {

// A won level: its stars, its score, and the diamonds that they are worth.
class MenuComplete : public Component {
 public:
  void Next();

  Handle<kit::Popup> popup;
  std::array<Handle<SceneObject>, 3> stars;
  Handle<Text> textScore;
  Handle<PopupRewardGems> popupRewardGems;
  Handle<SceneObject> goButtons;

 private:
  void OnCreate() override;
  void OnQuit() override;
  Routine Celebrate();
  Routine ShowStars();
  Routine CountScore();
  void Pay();

  bool isPaid_ = false;
};

MenuComplete& BuildMenuComplete(SceneObject& parent);
std::string_view LeaderboardId();
std::string ShareText();

}  // namespace mirt::match3
