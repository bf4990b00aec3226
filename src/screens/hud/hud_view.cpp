/*
 * Puts together everything drawn over the tank and collects the handles in a Hud. BuildHud adds
 * the pieces to one canvas in a fixed order, because some of them use handles that earlier steps
 * have filled in. The mode in GB decides where the purses stand and whether the title is a level's
 * name or a rush's countdown. RaiseLevelTitle later rearranges the same objects for the end of a
 * level.
 */
#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/fx/timer_count_down.h"
#include "core/localization/terms.h"
#include "core/state/cs_tank.h"
#include "kit/kit.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/bar_score.h"
#include "screens/hud/button_gun.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/buttons_buy_gun.h"
#include "screens/hud/guide_gun.h"
#include "screens/hud/hud.h"
#include "screens/hud/stage_pause.h"
#include "screens/hud/tool_bar_food.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

constexpr float kTopRow = -66;
constexpr float kTitleSize = 56;
// A rush's countdown is smaller than a level's title, and a little higher.
constexpr float kRushTitleSize = 50;
constexpr float kRushTitleRise = 16;
constexpr Placement kPurse = ui::TopRight(-320, kTopRow);
constexpr Placement kSecondPurse = ui::TopRight(-320, kTopRow - 96);
// Used for both the gun's button and the hint that points at it, so the two move together.
constexpr Placement kGunSwitch = ui::BottomRight(-130, 130);
// Anchored to the full height of the left edge: the height in `size` is 0 because the anchors
// already stretch it.
constexpr Placement kToolBar{
    .anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {kToolBarWidth, 0}};

void AddToolBar(SceneObject& canvas, Hud& hud) {
  SceneObject& bar = kit::Plate(canvas, "ToolBar", kToolBar, "hud/Rail"_sprite).Object();
  bar.Add<ui::Blocker>();
  hud.toolBarFish = bar;
  hud.cgToolBarFish = bar.Add<ui::Group>();
  SceneObject& slots = kit::Column(bar, "Slots", ui::Inset(0, 0, 10, 0), 2);
  // The loop index becomes the button's id, so the array's order has to stay that of
  // E_ButtonToolBarId.
  for (std::size_t i = 0; i < hud.scriptButtons.size(); ++i) {
    hud.scriptButtons[i] = BuildButtonToolBar(slots, static_cast<E_ButtonToolBarId>(i));
  }
  hud.scriptButtons[CS::SLOT_5]->SetIcon("items/SlotFoodQuantity"_sprite);
}

void AddBars(SceneObject& canvas, Hud& hud) {
  const Placement score = ui::TopLeft(kToolBarWidth + 80, kTopRow).Pivoted(0, 0.5f);
  hud.barScore = BuildBarScore(canvas, score.Sized(UtilsMirt::IsAdventure() ? 320 : 220, 52));
  hud.cgBarScore = hud.barScore->Object().Get<ui::Group>();
  hud.barMoneyGreen = BuildBarMoneyGreen(canvas, kPurse);
  hud.cgBarMoneyGreen = hud.barMoneyGreen->Object().Get<ui::Group>();
  // In a virtual tank both purses are built on the same spot, at y -66. Otherwise the yellow one
  // goes 96 lower, to y -162.
  hud.barMoneyYellow =
      BuildBarMoneyYellow(canvas, UtilsMirt::isVirtualTank() ? kPurse : kSecondPurse);
  hud.cgBarMoneyYellow = hud.barMoneyYellow->Object().Get<ui::Group>();
}

void AddTitle(SceneObject& canvas, Hud& hud) {
  const bool isRush = GB.modeGame == E_Mode::Rush;
  // A rush puts the title at -66 + 16 = -50, and the dial shares that place, so the digits stay
  // inside it.
  const Placement place = ui::Top(0, isRush ? kTopRow + kRushTitleRise : kTopRow);
  if (isRush) {
    SceneObject& dial = kit::Glass(canvas, "Dial", place.Sized(260, 80));
    // Low enough in the dial that its bells stay on the screen.
    kit::Picture(dial, "Clock", ui::Left(-4, -6).Sized(104, 104), "icons/Clock"_sprite);
  }
  hud.textLevelName = kit::Label(canvas, "LevelName", place.Sized(560, 100), {},
                                 kit::kTitleText.Sized(isRush ? kRushTitleSize : kTitleSize));
  // The clock is added in every mode, but only a rush gives it the title to write into here.
  hud.timerCountDown = hud.textLevelName->Object().Add<TimerCountDown>();
  if (isRush) hud.timerCountDown->textTimer = hud.textLevelName;
}

void ActionButtonPause() {
  PlayClick();
  ManagerGame::instance->PauseGame();
}

}  // namespace

Hud BuildHud(SceneObject& canvas) {
  Hud hud;
  AddToolBar(canvas, hud);
  AddBars(canvas, hud);
  AddTitle(canvas, hud);
  hud.buttonPause =
      kit::SquareButton(canvas, "ButtonPause", ui::TopRight(-80, kTopRow - 4), kit::Glyph::Pause)
          .OnPress(ActionButtonPause)
          .OnBackKey();
  hud.buttonGun = BuildButtonGun(canvas, kGunSwitch);

  // Both stand beside the slot that opens them.
  hud.buttonsBuyGun =
      BuildButtonsBuyGun(canvas, ui::Left(kToolBarWidth + 30, -282).Pivoted(0, 0.5f));
  // Needs the group that AddBars has stored, so the bars must be built before this.
  hud.buttonsBuyGun->cgBarMoneyYellow = hud.cgBarMoneyYellow;
  hud.toolBarFoodVTTank =
      BuildToolBarFoodVTTank(canvas, ui::Left(kToolBarWidth + 8).Pivoted(0, 0.5f));
  hud.cgToolBarFoodVTTank = hud.toolBarFoodVTTank->Object().Get<ui::Group>();

  hud.guideGun = BuildGuideGun(canvas, kGunSwitch);
  hud.stagePause = BuildStagePause(canvas);
  return hud;
}

// Takes a Hud that BuildHud has filled: the handles are used without a check.
void RaiseLevelTitle(const Hud& hud) {
  hud.barScore->Object().SetActive(false);
  hud.buttonGun->Object().SetActive(false);
  hud.textLevelName->Object().MoveToFront();
  hud.textLevelName->Object().GetRect().SetAnchoredPosition({0, -44});
  hud.textLevelName->SetStyle(kit::kTitleText.Sized(50));
  // What follows is for a rush only. AddTitle builds no dial in the other modes, so the search by
  // name below would have nothing to find.
  if (GB.modeGame != E_Mode::Rush) return;

  // A clock that has run out says nothing.
  hud.timerCountDown->textTimer = nullptr;
  hud.textLevelName->Object().Parent()->Find("Dial")->SetActive(false);
  // The scene's index counts from 0, so index 0 reads as scene 1.
  hud.textLevelName->SetText(fmt::format("{} - {} {}", ScriptLocalization::Rush(),
                                         ScriptLocalization::Scene(), GB.idSceneRushCurrent + 1));
}

}  // namespace mirt
