#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "engine/animation/particles.h"
#include "kit/kit.h"
#include "screens/hud/ornaments.h"
#include "screens/results/popup_level_up.h"

namespace mirt {

PopupLevelUp& BuildPopupLevelUp(SceneObject& parent) {
  SceneObject& root = parent.AddChild("PopupLevelUp", ui::Fill());
  auto& popup = root.Add<PopupLevelUp>();
  popup.cgParent = Faded(root, 1);

  // High up, where it hides neither the count of a result nor the floor of a tank.
  SceneObject& show = root.AddChild(
      "Show",
      {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .position = {0, 228}, .size = {0, 384}});
  // A thin strip under the words, three quarters of the screen's width whatever its shape, soft on
  // every side. The screen under it moves, so that it is laid over that every frame, with the words
  // on it, as one picture on the view's own pixels: each pixel that it covers costs a software
  // rasteriser a blend, so it covers no more than the words need.
  auto& strip = kit::Plate(show, "Strip",
                           {.anchorMin = {0.125f, 0.5f},
                            .anchorMax = {0.875f, 0.5f},
                            .position = {0, -122},
                            .size = {0, 180}},
                           "hud/Strip"_sprite);
  popup.cgBgDarkThin = Faded(strip.Object(), 0);
  kit::KeepStill(strip.Object());
  popup.goTextLevelUp =
      kit::Label(strip.Object(), "Words", ui::Centre().Sized(1100, 150),
                 ScriptLocalization::LEVEL_UP(), kit::kTitleText.Sized(92).Colored(kit::kGold))
          .Object();
  popup.vfxBg = AddEffect(show, {}, ManagerResource::vfxSparkles);

  SceneObject& medal = show.AddChild("Medal", ui::Centre(0, 58));
  popup.goImageLevel = medal;
  popup.goContainerVfx = medal.AddChild("Effects");
  // Over the burst, the medal with its number, as one picture of their own.
  SceneObject& badge = medal.AddChild("Badge", ui::Centre());
  kit::Picture(badge, "Picture", ui::Centre().Sized(256, 256), "hud/LevelMedal"_sprite);
  popup.textLevel =
      kit::Label(badge, "Level", ui::Centre(0, 2).Sized(144, 170), {}, kit::kTitleText.Sized(104));
  kit::KeepStill(badge);
  return popup;
}

}  // namespace mirt
