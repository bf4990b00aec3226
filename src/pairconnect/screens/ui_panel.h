#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt::ui {
class Group;
}

namespace mirt::pairconnect {

// Something that a page shows. With a dim and a content it comes and goes with a motion, in real
// time; without them, at once.
class UIPanel : public Component {
 public:
  void SetVisible(bool isVisible);

  Handle<ui::Group> dim;
  Handle<SceneObject> content;

 private:
  void Arrive();
  void Leave();

  bool isVisible_ = false;
};

// A panel of that size over a dimmed screen, hidden at first.
UIPanel& BuildDimmedPanel(SceneObject& parent, std::string name, const Placement& place);

}  // namespace mirt::pairconnect
