/*
 * Builds the popup of a lost level. It needs no component of its own: its buttons call free
 * functions, which record the choice, play a click and leave through ReplayLevel or BackToMap.
 * IsRush decides on the picture and the buttons, and the score is read once, as the popup is
 * built.
 */
#include "match3/menus/menu_failed.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/services/analytics.h"
#include "core/state/cs_analytics.h"
#include "engine/animation/rig.h"
#include "match3/hud/mascot.h"
#include "match3/hud/target_gui.h"
#include "match3/menus/frame.h"
#include "match3/play/level_manager.h"
#include "match3/scene/flow.h"
#include "screens/results/banner.h"

namespace mirt::match3 {
namespace {

void Again() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_BUTTON_LOSS, "replay");
  PlayClick();
  ReplayLevel();
}

// Serves the way out of a rush as well as that of a level, so both are recorded as "next".
void BackToMapNext() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_BUTTON_LOSS, "next");
  PlayClick();
  BackToMap();
}

void AddButtons(SceneObject& panel) {
  SceneObject& row = kit::Row(panel, "Buttons", ui::BottomBand(125, 120), 36);
  const Placement size = ui::Centre().Sized(380, 116);
  // A rush offers no retry: the return skips the buttons below.
  if (IsRush()) {
    kit::BlueButton(row, "ButtonMenuRoot", size, Translate("match3_menu"))
        .WithIcon(kit::Glyph::Home)
        .OnPress(BackToMapNext)
        .OnBackKey();
    return;
  }
  // In both cases the back key belongs to the button that leaves, not to the retry.
  kit::BlueButton(row, "ButtonMenu", size, Translate("match3_map"))
      .WithIcon(kit::Glyph::Back)
      .OnPress(BackToMapNext)
      .OnBackKey();
  kit::GreenButton(row, "ButtonReplay", size, Translate("match3_retry"))
      .WithIcon(kit::Glyph::Replay)
      .OnPress(Again);
}

}  // namespace

void BuildMenuFailed(SceneObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "MenuFailed", {.size = {960, 780}, .motion = kMenuMotion});
  SceneObject& panel = frame.panel;
  panel.GetRect().SetAnchoredPosition({0, -50});
  AnnounceBanner(AddBanner(panel, ui::Top(0, 20), false, ScriptLocalization::FAILED()));
  AddMascot(panel, ui::BottomLeft(-190, 0), 0.95f, "lose");

  // AddShowpiece always adds golden rays, which do not suit a loss, so they are looked up and
  // switched off. The result of Find is used unchecked, so the name has to match the one that the
  // rays are given.
  AddShowpiece(panel, ui::TopLeft(250, -220).Sized(180, 180),
               IsRush() ? "icons/Clock"_sprite : "match3ui/HeartBroken"_sprite)
      .Find("Rays")
      ->SetActive(false);
  kit::Label(panel, "Level", ui::TopRight(-350, -180).Sized(500, 70), LevelTitle(),
             kit::kHeadingText.Sized(56));
  kit::Label(panel, "Score", ui::TopRight(-350, -256).Sized(500, 60),
             ScriptLocalization::Score() + ' ' + std::to_string(LevelManager::THIS->Score),
             kit::kHeadingText.Sized(44).Colored(kit::kSoftInk));

  SceneObject& tray = kit::Inset(panel, "Tray", ui::BottomBand(330, 220, 70));
  kit::Label(tray, "FailedDescription", ui::TopBand(-34, 44, 20), FailedDescription(),
             kit::kSmallText.Sized(34));
  // The same kind of group shows the goals before a level, with TargetUse::Preview.
  AddTargetGroup(tray, ui::Inset(10, 56, 10, 10), TargetUse::Result);
  AddButtons(panel);
}

}  // namespace mirt::match3
