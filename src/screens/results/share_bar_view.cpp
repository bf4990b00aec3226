/*
 * Builds the share bar as an inactive root, with the main button at its centre and one button for
 * each composer above it. The composers' group starts inactive and transparent, which is the state
 * that `ShareBar::Unfold` animates from.
 */
#include "kit/kit.h"
#include "screens/hud/ornaments.h"
#include "screens/results/share_bar.h"

namespace mirt {
namespace {

constexpr Composer kComposers[] = {kWhatsApp, kTwitter, kFacebook};

}  // namespace

ShareBar& BuildShareBar(SceneObject& parent, const Placement& place) {
  SceneObject& root = parent.AddChild("ShareBar", place);
  root.SetActive(false);
  auto& bar = root.Add<ShareBar>();

  SceneObject& composers = root.AddChild("Composers", ui::Centre());
  composers.SetActive(false);
  bar.cgButtonsShare = Faded(composers, 0);
  float y = 20;
  for (const Composer& composer : kComposers) {
    // The centres come to 116, 212 and 308. Buttons 88 high are thus 8 apart, and the first is 8
    // above the main button, whose top is at 64.
    y += 96;
    const std::string name(composer.name);
    kit::BlueButton(composers, "Button" + name, ui::Centre(0, y).Sized(250, 88), name)
        .OnPress(bar, [&bar, composer] { bar.ActionButtonComposer(composer); });
  }

  bar.goButtonShare =
      kit::RoundButton(root, "ButtonShare", ui::Centre().Sized(128, 128), kit::Glyph::Share)
          .OnPress(bar, &ShareBar::ActionButtonShare);
  return bar;
}

}  // namespace mirt
