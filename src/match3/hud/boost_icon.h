#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect.h"
#include "match3/play/boost_type.h"

namespace mirt {
class Text;
namespace ui {
class Image;
}
}  // namespace mirt

namespace mirt::match3 {

// A boost with its count, in the play menu or beside the board. Without stock it leads to the shop.
class BoostIcon : public Component {
 public:
  enum class Use { BeforeLevel, InPlay };

  BoostIcon(BoostType boost, Use use) : type(boost), use_(use) {}

  void ActivateBoost();
  bool IsSelected() const { return isSelected_; }

  const BoostType type;
  Handle<ui::Image> picture;
  Handle<Text> counter;
  Handle<SceneObject> plus;
  Handle<SceneObject> check;
  Handle<SceneObject> Lock;

 private:
  void OnCreate() override;
  void OnArmed(BoostType armed);
  void Select(bool isSelected);
  void ShowStock();

  const Use use_;
  bool isSelected_ = false;
  bool isLocked_ = false;
};

// 136 x 136.
BoostIcon& BuildBoostIcon(SceneObject& parent, std::string name, const Placement& place,
                          BoostType type, BoostIcon::Use use);

}  // namespace mirt::match3
