/*
 * Makes the two pieces that a player chooses from: cells, whose plate tells their state, and tab
 * bars, which keep one index selected. A tab is an ordinary blue button whose action calls
 * `Select`; that passes through `Show`, which recolours every tab, and then reports the change.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/place.h"
#include "kit/basics.h"
#include "kit/controls.h"
#include "kit/pressable.h"

namespace mirt::kit {
namespace {

constexpr float kTabGap = 12;

}  // namespace

void CellButton::SetState(State state) {
  // Indexed by `State`, so the order must be that of the enum.
  static constexpr Sprite kPlates[] = {"kit/Card"_sprite, "kit/CardSelected"_sprite,
                                       "kit/CardLocked"_sprite};
  state_ = state;
  plate_->SetSprite(kPlates[static_cast<int>(state)]);
  // The lock is made when a cell is first locked, then kept and only switched on or off. It moves
  // to the front each time, over whatever has been put on the face since.
  if (state == State::Locked && !lock_) {
    lock_ =
        Picture(Face(), "Lock", ui::TopRight(-36, -38).Sized(60, 60), "icons/Lock"_sprite).Object();
  }
  if (!lock_) return;
  lock_->SetActive(state == State::Locked);
  lock_->MoveToFront();
}

CellButton& Cell(SceneObject& parent, std::string name, const Placement& place) {
  SceneObject& face = AddFace(parent, std::move(name), OrSized(place, {200, 200}));
  auto& cell = face.Parent()->Add<CellButton>(face.Add<ui::Image>("kit/Card"_sprite));
  AddFeedback(cell, face);
  return cell;
}

ButtonParts TabBar::AddTab(std::string name, std::string text) {
  const int index = static_cast<int>(tabs_.size());
  const ButtonParts tab = BlueButton(Object(), std::move(name), ui::Fill(), std::move(text));
  tab.OnPress(*this, [this, index] { Select(index); });
  tabs_.emplace_back(tab.object);

  const auto count = static_cast<float>(tabs_.size());
  // Every tab is placed anew, as each one added narrows the others. Three tabs on a bar of 900 get
  // 300 each, less the gap: 288.
  for (int i = 0; i <= index; ++i) {
    const auto left = static_cast<float>(i);
    tabs_[i]->GetRect().Place({.anchorMin = {left / count, 0},
                               .anchorMax = {(left + 1) / count, 1},
                               .size = {-kTabGap, 0}});
  }
  // Colours the new tab without reporting a change.
  Show(selected_);
  return tab;
}

// Pressing the selected tab again reports nothing. `Show` comes first, so `Selected()` already
// gives the new index inside the callback.
void TabBar::Select(int index) {
  if (index == selected_) return;
  Show(index);
  onChange_(index);
}

void TabBar::Show(int index) {
  selected_ = index;
  for (int i = 0; i < std::ssize(tabs_); ++i) {
    SetTone(*tabs_[i], i == index ? Tone::Orange : Tone::Blue);
  }
}

TabBar& Tabs(SceneObject& parent, std::string name, const Placement& place) {
  return parent.AddChild(std::move(name), OrSized(place, {900, 96})).Add<TabBar>();
}

}  // namespace mirt::kit
