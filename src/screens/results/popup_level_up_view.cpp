#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "engine/animation/particles.h"
#include "engine/render/still_picture.h"
#include "kit/kit.h"
#include "screens/hud/ornaments.h"
#include "screens/results/popup_level_up.h"

namespace mirt {

PopupLevelUp& BuildPopupLevelUp(SceneObject& parent) {
  SceneObject& root = parent.AddChild("PopupLevelUp", ui::Fill());
  auto& popup = root.Add<PopupLevelUp>();
  popup.cgParent = Faded(root, 1);

  // High up, where it hides neither the count of a result nor the floor of a tank. The strip is as
  // wide as the screen, whatever its shape, and fades out before either side.
  SceneObject& show = root.AddChild(
      "Show",
      {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .position = {0, 228}, .size = {0, 384}});
  auto& strip = kit::Plate(show, "Strip", ui::Fill(), "hud/Strip"_sprite);
  popup.cgBgDarkThin = Faded(strip.Object(), 0);
  // The menu moves under it, so that it is laid over the menu every frame: as one picture on the
  // view's own pixels, which costs less than stretching its small one. The words wave over it.
  kit::KeepStill(strip.Object());
  popup.vfxBg = AddEffect(show, {}, ManagerResource::vfxSparkles);

  SceneObject& medal = show.AddChild("Medal", ui::Centre(0, 58));
  popup.goImageLevel = medal;
  AddRays(medal, ui::Centre().Sized(560, 560), kSunlight.WithAlpha(0.55f));
  popup.goContainerVfx = medal.AddChild("Effects");
  // Over the turning rays, as one picture on the view's own pixels, so that the rays are not
  // sampled through the mips that it is shrunk with. The number is drawn over it as it is: a
  // picture of the two would fade as one when the popup goes, not as the two do.
  kit::KeepStill(
      kit::Picture(medal, "Picture", ui::Centre().Sized(256, 256), "hud/LevelMedal"_sprite)
          .Object());
  popup.textLevel =
      kit::Label(medal, "Level", ui::Centre(0, 2).Sized(144, 170), {}, kit::kTitleText.Sized(104));

  popup.goTextLevelUp = kit::Label(strip.Object(), "Words", ui::Centre(0, -122).Sized(1100, 150),
                                   "<wave>" + ScriptLocalization::LEVEL_UP() + "</wave>",
                                   kit::kTitleText.Sized(92).Colored(kit::kGold))
                            .Object();
  popup.goTextLevelUp->Add<LivePart>();
  return popup;
}

}  // namespace mirt
