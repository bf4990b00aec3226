#pragma once

#include <string>
#include <utility>

#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/glyph.h"
#include "kit/style.h"

namespace mirt::kit {

// After any button, toggle or tab of the kit has been pressed and has done its work.
Signal<>& Pressed();

// The pieces of a button. Assign it to the handle of whichever a screen keeps:
//
//   alert.textButtonOk = kit::GreenButton(panel, "ButtonOk", ui::Bottom(0, 110))
//                            .OnPress(alert, &PopupAlert::ActionButtonOk);
struct ButtonParts {
  template <class Owner, class Function>
  ButtonParts OnPress(Owner& owner, Function function) const {
    button.OnPress(owner, std::move(function));
    return *this;
  }
  ButtonParts OnPress(Action action) const;
  ButtonParts OnBackKey() const;
  // Puts a picture before the words of a text button: with a currency's icon it shows a price.
  ButtonParts WithIcon(Icon picture) const;

  operator Handle<SceneObject>() const;
  operator Handle<ui::Button>() const { return button; }
  operator Handle<Text>() const { return label; }
  operator Handle<ui::Image>() const { return icon; }

  SceneObject& object;  // The kit never moves or scales it, so a screen may.
  SceneObject& face;    // Dips under the finger: the parent for anything more on the button.
  ui::Button& button;
  Text* label = nullptr;
  ui::Image* icon = nullptr;
};

// Glossy, 320 x 112 unless sized, and grey while not interactable.
ButtonParts TextButton(SceneObject& parent, std::string name, const Placement& place, Tone tone,
                       std::string text = {});
ButtonParts GreenButton(SceneObject& parent, std::string name, const Placement& place,
                        std::string text = {});
ButtonParts BlueButton(SceneObject& parent, std::string name, const Placement& place,
                       std::string text = {});
ButtonParts OrangeButton(SceneObject& parent, std::string name, const Placement& place,
                         std::string text = {});
ButtonParts RedButton(SceneObject& parent, std::string name, const Placement& place,
                      std::string text = {});

// 112 x 112 unless sized, with a glyph or any other picture on it.
ButtonParts RoundButton(SceneObject& parent, std::string name, const Placement& place, Icon icon,
                        Tone tone = Tone::Blue);
ButtonParts SquareButton(SceneObject& parent, std::string name, const Placement& place, Icon icon,
                         Tone tone = Tone::Blue);
// The picture alone is the button.
ButtonParts PictureButton(SceneObject& parent, std::string name, const Placement& place,
                          Sprite sprite);
// Dips, but shows only what is put on its face.
ButtonParts BareButton(SceneObject& parent, std::string name, const Placement& place);

// "ButtonBack", in the top left corner of a screen. It answers the back key.
ButtonParts BackButton(SceneObject& parent);

// Changes the colour of the glossy button on this object.
void SetTone(SceneObject& button, Tone tone);

}  // namespace mirt::kit
