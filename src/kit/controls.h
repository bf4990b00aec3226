#pragma once

#include <string>
#include <vector>

#include "engine/scene/rect.h"
#include "engine/ui/input_field.h"
#include "engine/ui/page_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "kit/buttons.h"

namespace mirt::kit {

// A switch, 150 x 88.
ui::Toggle& Toggle(SceneObject& parent, std::string name, const Placement& place);
// 480 x 88 unless sized.
ui::Slider& Slider(SceneObject& parent, std::string name, const Placement& place,
                   ui::SliderRange range = {});
// 640 x 96 unless sized.
ui::InputField& InputField(SceneObject& parent, std::string name, const Placement& place);

// Lists with a bar that shows when there is more than fits. Put the items in `Content()`: they
// line up by themselves.
ui::ScrollView& ScrollList(SceneObject& parent, std::string name, const Placement& place,
                           ui::Axis axis = ui::Axis::Vertical, float spacing = 16);
ui::ScrollView& ScrollGrid(SceneObject& parent, std::string name, const Placement& place, Vec2 cell,
                           float spacing = 16);
// Text of any length. Its view is `Object().GetAbove<ui::ScrollView>()`.
Text& ScrollText(SceneObject& parent, std::string name, const Placement& place,
                 const TextStyle& style = kPanelText);
// Pages to swipe through, with a dot for each just below the place. The view's parent is the
// whole piece.
ui::PageView& Pages(SceneObject& parent, std::string name, const Placement& place);

// A card to choose, in a grid or a list. It can be pressed in every state.
class CellButton : public ui::Button {
 public:
  enum class State { Normal, Selected, Locked };

  explicit CellButton(ui::Image& plate) : plate_(plate) {}

  // The parent of what the cell shows.
  SceneObject& Face() const { return plate_->Object(); }
  void SetState(State state);

 private:
  Handle<ui::Image> plate_;
  Handle<SceneObject> lock_;
  State state_ = State::Normal;
};

// 200 x 200 unless sized.
CellButton& Cell(SceneObject& parent, std::string name, const Placement& place = {});

// Buttons that share a strip equally, one of which is selected: at first, the first.
class TabBar : public Component {
 public:
  // Leave the button's action alone: it selects the tab.
  ButtonParts AddTab(std::string name, std::string text = {});
  // The function takes the index of the tab.
  template <class Owner, class Function>
  TabBar& OnChange(Owner& owner, Function function) {
    onChange_ = {owner, std::move(function)};
    return *this;
  }

  int Selected() const { return selected_; }
  // As if the player had done it: a change is reported.
  void Select(int index);
  // Only shows the tab as selected.
  void Show(int index);

 private:
  std::vector<Handle<SceneObject>> tabs_;
  Callback<int> onChange_;
  int selected_ = 0;
};

// 900 x 96 unless sized.
TabBar& Tabs(SceneObject& parent, std::string name, const Placement& place);

}  // namespace mirt::kit
