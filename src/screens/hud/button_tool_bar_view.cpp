/*
 * Builds a toolbar slot and holds the methods that change its look. The socket and the padlock lie
 * directly on the button's face, while bubble, icon, tag and badge lie under goContent, so Lock
 * and Unlock can switch all of these at once. Paint gives the tag and its text one tone together.
 */
#include <fmt/core.h>

#include "kit/kit.h"
#include "kit/tone_art.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/ornaments.h"

namespace mirt {
namespace {

constexpr Placement kBubble = ui::Centre(0, 9).Sized(128, 128);
constexpr Vec2 kNameTag{174, 42};

void Paint(ButtonToolBar& slot, kit::Tone tone) {
  slot.imageTag->SetSprite(kit::ArtOf(tone).pill);
  // Starts from the text's present style, so the size of 31 set by the builder is carried along.
  slot.text1->SetStyle(kit::OutlinedIn(tone, slot.text1->Style()));
}

}  // namespace

ButtonToolBar& BuildButtonToolBar(SceneObject& parent, E_ButtonToolBarId id) {
  const int index = static_cast<int>(id);
  // Names count from one: the id with value 0 becomes "Slot1".
  const auto button =
      kit::BareButton(parent, fmt::format("Slot{}", index + 1), ui::Centre().Sized(170, 150));
  auto& slot = button.object.Add<ButtonToolBar>();
  slot.id = id;
  button.OnPress(slot, &ButtonToolBar::Action);

  kit::Picture(button.face, "Socket", kBubble, "hud/SlotEmpty"_sprite);
  slot.goGuide =
      kit::Picture(button.face, "Guide", kBubble.Sized(64, 64), "icons/Lock"_sprite).Object();

  SceneObject& content = button.face.AddChild("Content", ui::Fill());
  slot.goContent = content;
  kit::Picture(content, "Bubble", kBubble, "hud/SlotBubble"_sprite);
  slot.imageInside = kit::Picture(content, "Icon", ui::Centre(0, 16).Sized(98, 98));
  // The last value grows with the index, 1.1 for the first slot and 1.37 for the fourth, so the
  // icons don't bob in step.
  Bob(slot.imageInside->Object(), {0, 5}, 1.1f + 0.09f * static_cast<float>(index));
  slot.text1 = kit::Pill(content, "Tag", ui::Bottom(0, 24).Sized(140, 44), {}, kit::Tone::Green);
  slot.text1->SetStyle(slot.text1->Style().Sized(31));
  slot.imageTag = slot.text1->Object().Parent()->Get<ui::Image>();
  slot.textNextLevel =
      kit::Badge(content, "NextLevel", ui::Centre(56, 44).Sized(48, 48), {}, kit::Tone::Orange);
  slot.textNextLevel->Object().Parent()->SetActive(false);

  // Comes last because it uses goContent and goGuide. It leaves just the empty socket in view.
  slot.Lock(false);
  return slot;
}

void ButtonToolBar::SetIcon(Sprite sprite) {
  if (sprite) imageInside->SetSprite(sprite);
}

void ButtonToolBar::ShowLabel(std::string label) {
  text1->SetText(std::move(label));
  // A price of 0 is covered by any count of coins that isn't negative, so words on the tag don't
  // turn it grey.
  shownPrice_ = 0;
}

void ButtonToolBar::ShowName(std::string name) {
  ShowLabel(std::move(name));
  imageTag->Object().GetRect().SetSize(kNameTag);
  text1->Object().GetRect().Place(ui::Inset(2, -8, 2, -6));
  // Leaves isAffordable_ alone. It is true in a new slot and the price of 0 keeps it so, so
  // OnLateFrame has no reason to paint over the blue.
  Paint(*this, kit::Tone::Blue);
}

void ButtonToolBar::ShowNextLevel(int level) {
  textNextLevel->SetText(std::to_string(level));
  textNextLevel->Object().Parent()->SetActive(true);
}

void ButtonToolBar::ShowAffordable(bool isAffordable) {
  isAffordable_ = isAffordable;
  Paint(*this, isAffordable ? kit::Tone::Green : kit::Tone::Grey);
}

}  // namespace mirt
