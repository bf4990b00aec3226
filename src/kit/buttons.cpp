/*
 * Builds the kit's buttons in layers. `BareButton` makes the pressable object and the face inside
 * it, and the other makers put art, words or an icon on that face and pass the same `ButtonParts`
 * along. `Gloss` and `GreyWhileOff` listen to the button's `interactableChanged`, so the looks
 * follow its state without being asked each frame. `Gloss` copies its handles from the parts when
 * it is made, so a label has to be in them by then.
 */
#include "kit/buttons.h"

#include "engine/assets/sprite_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/place.h"
#include "kit/basics.h"
#include "kit/pressable.h"
#include "kit/tone_art.h"

namespace mirt::kit {
namespace {

constexpr Vec2 kTextButtonSize{320, 112};
constexpr Vec2 kGlyphButtonSize{112, 112};
constexpr float kLip = 12;  // The dark underside, above which the words are centred.
constexpr float kSideMargin = 22;
constexpr float kIconGap = 8;
constexpr float kGreyedAlpha = 0.8f;

// Colours a button by its tone, or grey while it is not interactable.
class Gloss : public Component {
 public:
  // `shape` points to a member of `ToneArt`, which lets one class paint the wide, round and square
  // buttons. Nothing is painted here: the makers call `SetTone` straight after, which gives the
  // face its first sprite.
  Gloss(const ButtonParts& parts, Sprite ToneArt::* shape)
      : button_(parts.button), face_(parts.face), label_(parts.label), shape_(shape) {
    face_->Add<ui::Image>();
    button_->interactableChanged.Connect(*this, &Gloss::Paint);
  }

  void SetTone(Tone tone) {
    tone_ = tone;
    Paint();
  }

 private:
  // The chosen tone stays in `tone_` while grey is shown, so a tone set on a button that is off
  // appears once it is on again. The outline is put on the label's present style, which keeps its
  // text size. Glyph buttons have no label, hence the check.
  void Paint() {
    const Tone shown = button_->IsInteractable() ? tone_ : Tone::Grey;
    face_->Get<ui::Image>()->SetSprite(ArtOf(shown).*shape_);
    if (label_) label_->SetStyle(OutlinedIn(shown, label_->Style()));
  }

  Handle<ui::Button> button_;
  Handle<SceneObject> face_;
  Handle<Text> label_;
  Sprite ToneArt::* shape_;
  Tone tone_ = Tone::Blue;
};

// Keeps an icon just before a button's words, and the two centred as one.
class LeadingIcon : public Component {
 public:
  explicit LeadingIcon(Text& label) : label_(label) {}

  void OnStart() override { OnLateFrame(); }
  // Runs late in the frame, so that it measures the words as the frame left them. With an icon 65
  // wide and words 100 wide, the icon's centre goes to -54 and the label's left inset grows by 73.
  // That moves centred words 36.5 to the right, and the pair spans -86.5 to 86.5 with a gap of 8.
  void OnLateFrame() override {
    // An icon that is itself switched off takes no room, so the words return to the middle. One
    // that is hidden along with a parent keeps its room.
    const float taken = Object().IsActiveSelf() ? Object().GetRect().Size().x + kIconGap : 0;
    // Without words, minus the gap cancels the gap in the next line, and the icon stands in the
    // middle.
    const float words = label_->GetText().empty() ? -kIconGap : label_->UsedSize().x;
    Object().GetRect().SetAnchoredPosition({-(words + kIconGap) / 2, kLip / 2});
    label_->Object().GetRect().Place(ui::Inset(kSideMargin + taken, 0, kSideMargin, kLip));
  }

 private:
  void OnEnable() override { OnLateFrame(); }
  void OnDisable() override { OnLateFrame(); }

  Handle<Text> label_;
};

// Sets the alpha outright to 1 or 0.8, so an alpha that a screen gives the picture lasts only
// until the next change of state.
void GreyWhileOff(ui::Button& button, ui::Image& picture) {
  const auto grey = [&button, &picture] {
    picture.look.saturation = button.IsInteractable() ? 1 : 0;
    picture.color.a = button.IsInteractable() ? 1 : kGreyedAlpha;
  };
  button.interactableChanged.Connect({picture, button, grey});
}

// The icon's place is 0.66 of the face each way, about 74 on a face of 112. Its centre lies at
// 0.545 of the height, 5 above the middle, to allow for the dark underside.
ButtonParts GlyphButton(ButtonParts parts, Sprite ToneArt::* shape, Icon icon, Tone tone) {
  // In fractions of the face, so that it grows with the button.
  constexpr Placement kIconPlace{.anchorMin = {0.17f, 0.215f}, .anchorMax = {0.83f, 0.875f}};
  parts.object.Add<Gloss>(parts, shape).SetTone(tone);
  parts.icon = &Picture(parts.face, "Icon", kIconPlace, icon);
  GreyWhileOff(parts.button, *parts.icon);
  return parts;
}

}  // namespace

ButtonParts ButtonParts::OnPress(Action action) const {
  button.OnPress(std::move(action));
  return *this;
}

ButtonParts ButtonParts::OnBackKey() const {
  button.OnBackKey();
  return *this;
}

// Changes a copy of the parts, so keep the one returned: the old one doesn't know the icon. The
// side is 0.58 of the face's height, about 65 for 112. Without a label the icon just stays in the
// centre.
ButtonParts ButtonParts::WithIcon(Icon picture) const {
  const float side = face.GetRect().Size().y * 0.58f;
  ButtonParts parts = *this;
  parts.icon = &Picture(face, "Icon", ui::Centre().Sized(side, side), picture);
  if (label) parts.icon->Object().Add<LeadingIcon>(*label);
  return parts;
}

ButtonParts::operator Handle<SceneObject>() const { return object; }

// `AddFace` returns the inner object. Its parent is the outer one, which carries the button, while
// the feedback is given the face to work on.
ButtonParts BareButton(SceneObject& parent, std::string name, const Placement& place) {
  SceneObject& face = AddFace(parent, std::move(name), OrSized(place, kGlyphButtonSize));
  SceneObject& object = *face.Parent();
  auto& button = object.Add<ui::Button>();
  AddFeedback(button, face);
  return {object, face, button};
}

ButtonParts TextButton(SceneObject& parent, std::string name, const Placement& place, Tone tone,
                       std::string text) {
  ButtonParts parts = BareButton(parent, std::move(name), OrSized(place, kTextButtonSize));
  // Taken from the face's real height, so it works for a stretched place too, but only once: a
  // later resize leaves the text size alone. A face 224 high doubles the size, up to the limit of
  // 64.
  const float scale = parts.face.GetRect().Size().y / kTextButtonSize.y;
  const float size = Clamp(kButtonText.size * scale, 32.0f, 64.0f);
  // Must come before the `Gloss`, which would otherwise keep an empty label and never colour the
  // outline.
  parts.label = &Label(parts.face, "Text", ui::Inset(kSideMargin, 0, kSideMargin, kLip),
                       std::move(text), kButtonText.Sized(size));
  parts.object.Add<Gloss>(parts, &ToneArt::button).SetTone(tone);
  return parts;
}

ButtonParts GreenButton(SceneObject& parent, std::string name, const Placement& place,
                        std::string text) {
  return TextButton(parent, std::move(name), place, Tone::Green, std::move(text));
}

ButtonParts BlueButton(SceneObject& parent, std::string name, const Placement& place,
                       std::string text) {
  return TextButton(parent, std::move(name), place, Tone::Blue, std::move(text));
}

ButtonParts OrangeButton(SceneObject& parent, std::string name, const Placement& place,
                         std::string text) {
  return TextButton(parent, std::move(name), place, Tone::Orange, std::move(text));
}

ButtonParts RedButton(SceneObject& parent, std::string name, const Placement& place,
                      std::string text) {
  return TextButton(parent, std::move(name), place, Tone::Red, std::move(text));
}

ButtonParts RoundButton(SceneObject& parent, std::string name, const Placement& place, Icon icon,
                        Tone tone) {
  return GlyphButton(BareButton(parent, std::move(name), place), &ToneArt::round, icon, tone);
}

ButtonParts SquareButton(SceneObject& parent, std::string name, const Placement& place, Icon icon,
                         Tone tone) {
  return GlyphButton(BareButton(parent, std::move(name), place), &ToneArt::square, icon, tone);
}

// The picture is on the face itself and not on a child. There is no `Gloss` here, so `SetTone`
// doesn't affect such a button.
ButtonParts PictureButton(SceneObject& parent, std::string name, const Placement& place,
                          Sprite sprite) {
  ButtonParts parts = BareButton(parent, std::move(name), OrSized(place, SpriteSize(sprite)));
  parts.icon = &parts.face.Add<ui::Image>(sprite, ui::Fit::Contain);
  GreyWhileOff(parts.button, *parts.icon);
  return parts;
}

ButtonParts BackButton(SceneObject& parent) {
  return SquareButton(parent, "ButtonBack", ui::TopLeft(84, -80), Glyph::Back).OnBackKey();
}

void SetTone(SceneObject& button, Tone tone) {
  if (auto* gloss = button.Get<Gloss>()) gloss->SetTone(tone);
}

}  // namespace mirt::kit
