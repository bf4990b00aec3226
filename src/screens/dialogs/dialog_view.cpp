/*
 * Builds the two dialog views and fills in the handles that their components work with. Both have
 * a root carrying the component, and under it a container with the text and a marker placed by
 * AddContinue. Taps end in DisplayNextSentence, and the box has a second tap area behind its
 * container, so a tap beside the panel counts too.
 */
#include "kit/kit.h"
#include "screens/dialogs/dialog_box.h"

namespace mirt {
namespace {

constexpr float kTintAlpha = 0.6f;

// Makes all of the container the tap area, and puts the marker on a corner of `paper`.
void AddContinue(DialogBubble& dialog, SceneObject& paper, const Placement& corner) {
  dialog.textContinue = kit::Badge(paper, "Continue", corner.Sized(60, 60), "»", kit::Tone::Orange);
  // The handle goes to the badge around the text, so switching it off hides the plate with the
  // glyph.
  dialog.goTextContinue = dialog.textContinue->Object().Parent();
  // goContainer must be set before this, as the tap area becomes its child.
  dialog.goContainer->AddChild("ButtonContinue", ui::Fill())
      .Add<ui::Button>()
      .OnPress(dialog, &DialogBubble::DisplayNextSentence);
}

}  // namespace

DialogBubble& BuildDialogBubble(SceneObject& parent) {
  SceneObject& root = parent.AddChild("DialogBubble", ui::Fill());
  auto& bubble = root.Add<DialogBubble>();
  bubble.goContainer = root.AddChild("Container", ui::Centre().Sized(520, 325));
  bubble.textContent =
      kit::SpeechBubble(*bubble.goContainer, "Speech", ui::Inset(0, 0, 0, 40), kit::Tail::Down);
  // The bubble keeps its size, so a short sentence is written large to fill it.
  bubble.textContent->SetStyle(kit::kPanelText.Sized(48));
  // The text's parent is passed as the paper, so the marker sits on the bubble and not on the
  // taller container.
  AddContinue(bubble, *bubble.textContent->Object().Parent(), ui::BottomRight(-26, 20));
  return bubble;
}

DialogBox& BuildDialogBox(SceneObject& parent) {
  SceneObject& root = parent.AddChild("DialogBox", ui::Fill());
  auto& box = root.Add<DialogBox>();
  SceneObject& layer = root.AddChild("Background", ui::Fill());
  layer.Add<ui::Image>(kit::kDeepSea.WithAlpha(kTintAlpha));
  layer.Add<ui::Button>().OnPress(box, &DialogBubble::DisplayNextSentence);
  box.goImageBg = layer;
  // Same object as goImageBg: ShowDialogBox uses the alpha for whether the layer is seen, and the
  // active state for whether it is there at all.
  box.cgImageBg = layer.Add<ui::Group>();

  box.goContainer = root.AddChild("Container", ui::Bottom().Sized(1560, 300));
  SceneObject& panel = kit::Panel(*box.goContainer, "Panel", ui::Inset(100, 34, 0, 10));
  box.textContent = kit::Label(panel, "Content", ui::Inset(220, 44, 90, 44), {},
                               kit::kPanelText.Aligned(Align::Left));
  box.textTitle =
      kit::Pill(panel, "Title", ui::TopLeft(340, -6).Sized(260, 68), {}, kit::Tone::Orange);
  box.imageTalker = kit::Picture(*box.goContainer, "Talker", ui::Left(150, 0).Sized(290, 290));
  AddContinue(box, panel, ui::BottomRight(-44, 42));
  return box;
}

}  // namespace mirt
