#pragma once

#include <string>

#include "core/state/progress_ids.h"
#include "engine/animation/tween.h"
#include "engine/assets/asset_name.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

class Text;
struct M_SlotData;

namespace ui {
class Image;
}

// One slot of the tank's toolbar. It holds no rules: the level driver says what it sells. Every
// icon is fitted into the slot's bubble.
class ButtonToolBar : public Component {
 public:
  // A Zen tank's button, which has a name and is never locked.
  void InitButtonStatic(Sprite sprite, std::string name, mirt::Action onPress);
  // An empty sprite leaves the icon as it is.
  void InitButton(Sprite sprite, const M_SlotData& slotData, mirt::Action onPress);
  void InitButtonFoodQuantity_Child(const M_SlotData& slotData, mirt::Action onPress);

  void SetIcon(Sprite sprite);
  // Shows a price on the tag, which is grey while the run's coins fall short. `price` stays.
  void ShowPrice(int coins);
  // Words on the tag in place of a price.
  void ShowLabel(std::string label);
  // The badge with the food quantity or the gun level that the next purchase gives.
  void ShowNextLevel(int level);

  // With `hasData` a padlock promises that the slot will open in this level.
  void Lock(bool hasData);
  void Unlock();
  // Swells to `scale` in `seconds` and back, five times: it can be afforded.
  void Pulse(float scale, float seconds);
  void Action();

  E_ButtonToolBarId id{};
  mirt::Action action;
  int price = 0;
  bool isUnlocked = false;
  bool isStatic = false;

  Handle<SceneObject> goContent;  // all that shows only while it is unlocked
  Handle<SceneObject> goGuide;
  Handle<ui::Image> imageInside;
  Handle<ui::Image> imageTag;
  Handle<Text> text1;
  Handle<Text> textNextLevel;

  void OnLateFrame() override;

 private:
  void Offer(int coins, bool isOpen, mirt::Action onPress);
  void ShowGuide(bool shows);
  void ShowName(std::string name);
  void ShowAffordable(bool isAffordable);

  Tween pulse_;
  int shownPrice_ = 0;
  bool isAffordable_ = true;
  bool hasBeenSeen_ = false;
};

// Locked and empty.
ButtonToolBar& BuildButtonToolBar(SceneObject& parent, E_ButtonToolBarId id);

}  // namespace mirt
