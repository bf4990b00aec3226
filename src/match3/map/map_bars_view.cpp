/*
 * Lays the bars over the map: the way back, purses, spin wheel, leaderboard and settings. The
 * buttons for lives, leaderboard and spin first report their name and click, then open their
 * target. Two small components keep the changing parts current by asking for the state again, one
 * every second and one every frame, so nothing has to tell them of a change.
 */
#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/scenes/manager_mini_game.h"
#include "core/services/analytics.h"
#include "core/services/leaderboards.h"
#include "core/state/cs_analytics.h"
#include "core/ui/placing.h"
#include "engine/animation/tween.h"
#include "match3/economy/init_script.h"
#include "match3/hud/counters.h"
#include "match3/map/levels_map.h"
#include "match3/menus/frame.h"
#include "match3/menus/life_shop.h"
#include "match3/menus/menu_pause.h"
#include "match3/menus/reward_icon.h"
#include "match3/wheel/bonus_spin.h"
#include "screens/hud/bar_money.h"

namespace mirt::match3 {
namespace {

void Report(std::string_view button) {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_BUTTON_MAIN_MENU, button);
  PlayClick();
}

void BuyLifeShop() {
  Report("lives");
  LifeShop::Open();
}

void ActionButtonLeaderboard() {
  Report("leaderboard");
  UtilsMirt::ShowLeaderBoard(CS::LEADERBOARD_ID_MATCH_3);
}

void ActionButtonSpin() {
  Report("luckyWheel");
  UtilsMirt::ShowPopupTemplate(BuildBonusSpin);
}

// Shows the wheel's button while there are spins left, and says when the next one is free.
class BonusSpinButton : public Component {
 public:
  void OnEnable() override { StartRoutine(Check()); }

  Handle<SceneObject> button;
  Handle<SceneObject> free;

 private:
  // Has no end of its own, and is started whenever the component is enabled.
  Routine Check() {
    while (true) {
      button->SetActive(HasSpinsLeft());
      free->SetActive(NextSpinPrice() == 0);
      co_await Seconds(1);
    }
  }
};

// Offers the life shop while a life is missing.
class RefillSign : public Component {
 public:
  explicit RefillSign(SceneObject& sign) : sign_(sign) {}

  void OnLateFrame() override { sign_->SetActive(!InitScript::Instance->GetLives().IsFull()); }

 private:
  Handle<SceneObject> sign_;
};

void AddSpinButton(SceneObject& canvas) {
  const kit::ButtonParts button =
      kit::BareButton(canvas, "ButtonSpin", ui::BottomLeft(160, 170).Sized(230, 230))
          .OnPress(ActionButtonSpin);
  SceneObject& wheel =
      kit::Picture(button.face, "Wheel", ui::Fill(), "match3ui/Wheel"_sprite).Object();
  // A full turn ends where it began, so the loop shows no jump. The pointer hangs on the face
  // instead of the wheel and so stays still.
  tween::Rotate(wheel, -360, 14).Loop();
  kit::Picture(button.face, "Pointer", ui::Top(0, -6).Sized(44, 72),
               "match3ui/WheelPointer"_sprite);

  // The watcher sits on the canvas, so switching the button off does not switch off the object
  // that runs the check.
  auto& watcher = canvas.Add<BonusSpinButton>();
  watcher.button = button;
  // The parent of what Pill returns is kept, so that everything beneath that parent appears and
  // vanishes together.
  watcher.free = kit::Pill(button.face, "Free", ui::Bottom(0, 6).Sized(200, 64),
                           ScriptLocalization::Free(), kit::Tone::Green)
                     .Object()
                     .Parent();
  Breathe(*watcher.free, 1.1f);
}

void AddPurses(SceneObject& canvas) {
  // Only reports that the shop was opened, without the click that Report would add.
  BuildBarMoneyYellow(canvas, ui::TopRight(-200, -76)).shopOpened.Connect([] {
    UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_BUTTON_MAIN_MENU, "shop");
  });

  // The three purses stand 108 apart, at -76, -184 and -292.
  const kit::ButtonParts lives =
      kit::BareButton(canvas, "ButtonLives", ui::TopRight(-200, -184).Sized(300, 68))
          .OnPress(BuyLifeShop);
  AddLivesBar(lives.face, ui::Centre().Sized(300, 68));
  lives.object.Add<RefillSign>(AddPlusSign(lives.face, ui::Right(-4).Sized(60, 60)));

  // The counter is given a function, so the number of gems is read whenever that is called and not
  // fixed here.
  AddCounter(kit::Counter(canvas, "Gems", ui::TopRight(-200, -292).Sized(300, 68), kGemSprite),
             [] { return std::to_string(InitScript::Instance->Gems()); });
}

}  // namespace

void BuildMapBars(SceneObject& canvas, ManagerMiniGame& exits) {
  kit::BackButton(canvas).OnPress(exits, &ManagerMiniGame::ExitMiniGame);
  AddPurses(canvas);
  AddSpinButton(canvas);
  kit::SquareButton(canvas, "ButtonLeaderboard", ui::BottomRight(-230, 90),
                    "icons/Leaderboard"_sprite)
      .OnPress(ActionButtonLeaderboard);
  kit::SquareButton(canvas, "SettingsButton", ui::BottomRight(-94, 90), kit::Glyph::Gear)
      .OnPress(OpenSettings);
}

}  // namespace mirt::match3
