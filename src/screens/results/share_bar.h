#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/rect.h"
#include "screens/popups/composer.h"

namespace mirt {

namespace ui {
class Group;
}

struct ShareTexts {
  std::string_view analyticEvent;
  std::string sheet;     // for the general share sheet
  std::string composer;  // for the social networks that take a text
};

// The buttons with which a result is shared, along with a picture of the screen. Sharing fulfils
// the mission that asks for it.
class ShareBar : public Component {
 public:
  // Slides in from the right, and then the composers' buttons come out of the main one.
  void Reveal();
  void ActionButtonShare();
  void ActionButtonComposer(const Composer& composer);

  ShareTexts texts;
  Handle<SceneObject> goButtonShare;
  Handle<ui::Group> cgButtonsShare;

 private:
  void Unfold();
};

// Hidden until it is revealed. The place is the main button's; the others stand above it.
ShareBar& BuildShareBar(SceneObject& parent, const Placement& place);

}  // namespace mirt
