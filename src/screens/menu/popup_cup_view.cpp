/*
 * Builds the cup popup and hands its parts to PopupCup. The fireworks and the text start inactive,
 * and the routine in PopupCup switches them on, so a part added here stays unseen until then if it
 * is hung on one of them.
 */
#include "core/localization/localize.h"
#include "core/resources/effects.h"
#include "engine/animation/particles.h"
#include "kit/kit.h"
#include "screens/menu/popup_cup.h"
#include "screens/menu/popup_guide.h"
#include "screens/menu/scenery.h"

namespace mirt {
namespace {

struct Firework {
  Vec2 position;
  Color color;
};
// In the order they go off, from side to side. There must not be more than goFireworks has room
// for, which is five.
constexpr Firework kFireworks[] = {{{-520, 200}, Color::Rgb(0xffe23a)},
                                   {{540, 230}, Color::Rgb(0xff7ac8)},
                                   {{-680, -90}, Color::Rgb(0x68dcff)},
                                   {{690, -70}, Color::Rgb(0x8cf868)},
                                   {{-330, 20}, Color::Rgb(0xd096ff)}};

void AddFireworks(PopupCup& cup, SceneObject& panel) {
  for (int i = 0; const auto& [position, color] : kFireworks) {
    SceneObject& shell = panel.AddChild("Firework");
    shell.SetLocalPosition(position);
    shell.SetActive(false);
    shell.Add<Particles>("ui/Firework"_effect).color = color;
    cup.goFireworks[i++] = shell;
  }
}

void AddContent(PopupCup& cup, SceneObject& panel) {
  // Both texts hang on this one object, so a single switch reveals them together.
  cup.goContent = panel.AddChild("Content", ui::Centre(0, -360).Sized(1500, 240));
  cup.goContent->SetActive(false);
  Localize(kit::Label(*cup.goContent, "Cheer", ui::TopBand(-46, 90), {},
                      kit::kTitleText.Sized(76).Colored(kit::kGold)),
           ScriptLocalization::Congratulations_);
  Localize(
      kit::Label(*cup.goContent, "Text", ui::Inset(0, 100, 0, 0), {}, kit::kPictureText.Sized(44)),
      [] {
        return Translate("cup_content") + "\n" + ScriptLocalization::aMore_levels_coming_soon___();
      });
}

}  // namespace

PopupCup& BuildPopupCup(SceneObject& parent) {
  const auto frame = kit::PopupFrame(
      parent, "PopupCup", {.size = {1700, 960}, .isBare = true, .motion = kShowcaseMotion});
  auto& cup = frame.root.Add<PopupCup>();
  cup.popup = frame.popup;
  // Waits until the popup has opened, so that the rise is not lost behind its opening motion.
  frame.popup.opened.Connect(cup, &PopupCup::Celebrate);
  AddFireworks(cup, frame.panel);

  // A bare holder for the shine, the cup and the sparkles: scaling it from 0 to 1 grows them
  // together. The floating clip plays on the picture inside, so it does not fight with that
  // scaling.
  cup.goStatue = frame.panel.AddChild("Statue", ui::Centre(0, 56));
  SceneObject& shine = cup.goStatue->AddChild("Shine");
  shine.SetScale(1.5f);
  shine.Add<Particles>(ManagerResource::vfxShine);
  Enliven(kit::Picture(*cup.goStatue, "Cup", ui::Centre(), "cup/Statue"_sprite).Object(), "float");
  cup.goStatue->AddChild("Sparkles").Add<Particles>(ManagerResource::vfxSparkles);

  Localize(kit::Ribbon(frame.panel, "Title", ui::Top(0, -44).Sized(860, 0)),
           ScriptLocalization::Adventure_Cup);
  AddContent(cup, frame.panel);
  kit::CloseButton(frame.panel).OnPress(cup, &PopupCup::ActionButtonClose);
  return cup;
}

}  // namespace mirt
