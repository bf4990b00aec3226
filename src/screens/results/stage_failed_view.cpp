/*
 * Builds the screen for a lost run, in the state from which `StageFailed::ShowContent` starts. The
 * dimmed background and the content are separate children of the root, because a revival fades the
 * one and slides the other out. The mascot and its words share a transparent group, and the panel
 * of buttons starts inactive. The offer of fish is itself a button that leads to the same
 * advertisement as the continue button.
 */
#include "core/localization/terms.h"
#include "engine/animation/rig.h"
#include "kit/kit.h"
#include "screens/hud/ornaments.h"
#include "screens/results/banner.h"
#include "screens/results/stage_failed.h"

namespace mirt {
namespace {

// The fish that are to be had. They can be pressed, too.
void AddOffer(SceneObject& panel, StageFailed& screen) {
  const auto offer = kit::BareButton(panel, "ButtonFreeFish", ui::Top(0, -215).Sized(740, 310))
                         .OnPress(screen, &StageFailed::ActionButtonContinueDiamond);
  kit::Inset(offer.face, "Plate", ui::Fill());
  // The side is a sign that mirrors the pair: the left bubble is at (-115, 32) and the right at
  // (115, 48).
  for (const float side : {-1.0f, 1.0f}) {
    const Placement place = ui::Centre(side * 115, 40 + side * 8).Sized(190, 190);
    SceneObject& bubble =
        kit::Picture(offer.face, "Bubble", place, "hud/SlotBubble"_sprite).Object();
    kit::Picture(bubble, "Fish", ui::Fill(24), "items/FishGuppy_Static"_sprite)
        .Object()
        .SetScale({side, 1});
    // Offsets of 16 and -16 make one bubble rise while the other sinks.
    Bob(bubble, {0, side * -16}, 1.2f);
  }
  kit::Label(offer.face, "Text", ui::BottomBand(54, 90, 24),
             ScriptLocalization::zContinue_with_free_fish(), kit::kHeadingText.Sized(46));
}

}  // namespace

StageFailed& BuildStageFailed(SceneObject& parent) {
  SceneObject& root = parent.AddChild("StageFailed", ui::Fill());
  auto& screen = root.Add<StageFailed>();
  screen.cgBg = AddDim(root);
  AddEffect(screen.cgBg->Object(), ui::Bottom(), "hud/RisingBubbles"_effect);

  SceneObject& content = root.AddChild("Content", ui::Fill());
  screen.goContent = content;
  screen.goTitle = AddBanner(content, ui::Centre(0, 360), false, ScriptLocalization::FAILED());

  SceneObject& emoji = content.AddChild("Emoji", ui::Centre());
  // Transparent but active, so the fade alone is enough to show it.
  screen.cgEmoji = Faded(emoji, 0);
  emoji.AddChild("Mascot", ui::Centre(-500, -430)).Add<Rig>("mascot/Zora"_rig, "lose");
  kit::SpeechBubble(emoji, "Words", ui::Centre(220, 150).Sized(860, 130))
      .SetText(ScriptLocalization::aAll_fish_are_lost_());

  SceneObject& panel = kit::Panel(content, "Buttons", ui::Centre(220, -215).Sized(860, 560));
  panel.SetActive(false);
  screen.goButtons = panel;
  AddOffer(panel, screen);
  // Spans -370 to -90, and the continue button -66 to 370. The pair is thus centred, with a gap of
  // 24.
  kit::RedButton(panel, "ButtonQuit", ui::Bottom(-230, 116).Sized(280, 120),
                 ScriptLocalization::Quit())
      .OnPress(screen, &StageFailed::ActionButtonQuit);
  kit::GreenButton(panel, "ButtonContinue", ui::Bottom(152, 116).Sized(436, 120),
                   ScriptLocalization::Continue())
      .WithIcon({"icons/Video"_sprite, 1.15f})
      .OnPress(screen, &StageFailed::ActionButtonContinue);
  return screen;
}

}  // namespace mirt
