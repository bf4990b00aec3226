#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

class Text;

// A number beside a currency's icon, which swells for a moment when it changes.
class BarMoney : public Component {
 public:
  // In the world: where whatever is collected flies to.
  Vec2 IconPosition() const;

  Handle<Text> text;
  Handle<SceneObject> icon;
  bool isAnimatingText = false;

 protected:
  void Show(int amount, bool willAnimateText);

 private:
  void EndPulse();
};

// The coins of the running tank game.
class BarMoneyGreen : public BarMoney {
 public:
  static inline Handle<BarMoneyGreen> instance;

  void UpdateUI(bool willAnimateText);

 private:
  void OnAttach() override { instance = this; }
};

// The player's diamonds. Every bar is in `GB.listBarMoneyYellow`, so all change together.
class BarMoneyYellow : public BarMoney {
 public:
  void UpdateUI(bool willAnimateText);
  void HideButton();
  void ActionButton();

  Handle<SceneObject> goButton;
  // The scene hides its own content behind the shop.
  Signal<> shopOpened;

 private:
  void OnStart() override;
  void OnDestroy() override;
};

// Both are 300 x 68 unless sized, and have a `ui::Group` on their object.
BarMoneyGreen& BuildBarMoneyGreen(SceneObject& parent, const Placement& place);
BarMoneyYellow& BuildBarMoneyYellow(SceneObject& parent, const Placement& place);

}  // namespace mirt
