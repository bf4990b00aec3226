/*
 * Puts the main menu together under one screen object and fills the fields of the MainMenu
 * component that runs it. The component is added first; the helpers then take it by reference,
 * hang their part on the same parent, bind presses to its actions and store the handles it needs.
 * Siblings are drawn in the order they are added, so the sea comes first and the layer for dialogs
 * last. The two bars of games come from builders of their own.
 */
#include "core/fx/ambience.h"
#include "core/localization/localize.h"
#include "core/resources/effects.h"
#include "core/scenes/stage.h"
#include "core/state/cs_screen.h"
#include "engine/animation/particles.h"
#include "kit/kit.h"
#include "screens/dialogs/mermaid.h"
#include "screens/hud/bar_level.h"
#include "screens/hud/bar_money.h"
#include "screens/menu/date_time_teller.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/main_menu_scene.h"
#include "screens/menu/mode_tiles.h"
#include "screens/menu/scenery.h"

namespace mirt {
namespace {

// The guide floats beside her house, on any shape of screen.
constexpr Vec2 kMascotAnchor{0.355f, 0.5f};
// Both heights are measured from kMascotAnchor, which lies at half the screen's height: she is
// placed 480 below the middle, the bubble 232 above it.
constexpr float kMascotY = -480;
constexpr float kBubbleY = 232;

void AddSea(SceneObject& root) {
  // Mirrored, to keep the house clear of the modes.
  kit::StillBackdrop(root, "menu/Backdrop"_sprite).Object().SetScale({-1, 1});
  // The fish go on the screen and not on the mirrored backdrop, so the directions in their own
  // table still hold.
  AddPassingFish(root);
  BuildAmbience(root);
}

void AddMascot(MainMenu& menu, SceneObject& root) {
  menu.mermaid = BuildMermaid(root, ui::Anchored(kMascotAnchor, 0, kMascotY));
  menu.mermaid->Object().SetScale(0.84f);
  menu.mascot = {menu.mermaid->Object(), {-1150, 0}, 0.5f};
  // Takes the bubble's CS position away from the parent's, so that a bubble put at that position
  // inside lands at 0 across and kBubbleY up from the anchor: -X + X = 0. A change to those CS
  // constants needs no change here.
  menu.rtParentBubbles = root.AddChild(
      "Bubbles", ui::Anchored(kMascotAnchor, -CS::X_POSITION_DIALOG_BUBBLE_TOP__MAIN_MENU,
                              kBubbleY - CS::Y_POSITION_DIALOG_BUBBLE_TOP__MAIN_MENU));
  // What she says holds once it is typed.
  kit::KeepStill(*menu.rtParentBubbles);
}

// Leaves the press unbound, so that the caller can chain OnPress with its own action and still
// reach the button's parts.
kit::ButtonParts AddExtra(SceneObject& bar, std::string name, float y, Sprite icon, Term caption) {
  const auto button =
      kit::SquareButton(bar, std::move(name), ui::Centre(0, y).Sized(140, 140), icon);
  button.icon->Object().SetScale(1.14f);
  // The caption is wider than its button, 196 against 140, and so reaches 28 beyond it on both
  // sides. Its text starts empty and comes from Localize.
  Localize(kit::Label(button.face, "Text", ui::Bottom(0, -2).Sized(196, 48), {},
                      kit::kTitleText.Sized(36)),
           caption);
  return button;
}

void AddExtraBar(MainMenu& menu, SceneObject& root) {
  SceneObject& bar = root.AddChild("BarButtonsExtra", ui::Left(108, 110).Sized(200, 540));
  kit::KeepStill(bar);
  // The offset clears the left edge: the bar is centred at 108 and 200 wide, so its right side at
  // 208 would go to -32.
  menu.barButtonsExtra = {bar, {-240, 0}};
  const auto missions =
      AddExtra(bar, "ButtonMissions", 184, "icons/Missions"_sprite, ScriptLocalization::Tasks)
          .OnPress(menu, &MainMenu::ActionButtonExtra_Missions);
  menu.goButtonMissions = missions.object;
  menu.textNotificationMissions = kit::Badge(missions.face, "Badge", ui::TopRight(-8, -8));
  AddExtra(bar, "ButtonPets", 0, "icons/Pets"_sprite, ScriptLocalization::Pets)
      .OnPress(menu, &MainMenu::ActionButtonExtra_Pet);
  AddExtra(bar, "ButtonShop", -184, "icons/Shop"_sprite, ScriptLocalization::Shop)
      .OnPress(menu, &MainMenu::ActionButtonExtra_Shop);
}

void AddTopEdge(MainMenu& menu, SceneObject& root) {
  menu.barLevel = BuildBarLevel(root, ui::TopLeft(262, -66));
  kit::KeepStill(menu.barLevel->Object());
  auto& money = BuildBarMoneyYellow(root, ui::TopLeft(660, -66));
  // The menu's own gui gives way when the shop is opened from the money bar, which reports it by
  // this signal.
  money.shopOpened.Connect(menu, &MainMenu::HideMainGui);
  kit::KeepStill(money.Object());
  kit::KeepStill(kit::RoundButton(root, "ButtonSettings", ui::TopRight(-76, -72).Sized(104, 104),
                                  kit::Glyph::Gear)
                     .OnPress(menu, &MainMenu::ActionButtonSettings)
                     .object);
}

void AddBottomCorner(MainMenu& menu, SceneObject& root) {
  SceneObject& row = kit::Row(root, "Services", ui::BottomLeft(200, 128).Sized(340, 104), 12);
  kit::KeepStill(row);
  // Gathers the buttons from the row's start. Three of them with gaps of 12 take 3 x 104 + 2 x 12
  // = 336 of the 340, so a fourth needs a wider row.
  row.Get<ui::Row>()->options.along = ui::Gather::Start;
  constexpr Placement kRound = ui::Centre().Sized(104, 104);
  // The teller is created further down, after this button. The handler therefore captures the menu
  // and looks the teller up at the press, not now.
  kit::RoundButton(row, "ButtonCalendar", kRound, "icons/Calendar"_sprite).OnPress(menu, [&menu] {
    menu.dateTimeTeller->ShowDailyRewards(true);
  });
  kit::RoundButton(row, "ButtonLeaderboard", kRound, "icons/Leaderboard"_sprite)
      .OnPress(menu, &MainMenu::ActionButtonExtra_Score);
  menu.goButtonRate = kit::RoundButton(row, "ButtonRate", kRound, "icons/Rate"_sprite)
                          .OnPress(menu, &MainMenu::ActionButtonRate);

  SceneObject& clock = kit::Glass(root, "Clock", ui::BottomLeft(190, 42).Sized(320, 52));
  kit::KeepStill(clock);
  menu.dateTimeTeller = clock.Add<DateTimeTeller>();
  menu.dateTimeTeller->textDate =
      kit::Label(clock, "Text", ui::Fill(), {}, kit::kNumberText.Sized(28));
}

// A picture that glitters and is a button.
kit::ButtonParts AddPrize(SceneObject& root, std::string name, const Placement& place,
                          Sprite sprite, std::string_view motion) {
  const auto prize = kit::BareButton(root, std::move(name), place);
  SceneObject& shine = prize.face.AddChild("Shine");
  shine.SetScale(0.4f);
  shine.Add<Particles>(ManagerResource::vfxShine);
  // The clip moves the picture alone. The face stays where it is, along with the shine and
  // whatever the caller adds to it.
  Enliven(kit::Picture(prize.face, "Icon", ui::Fill(), sprite).Object(), motion);
  return prize;
}

void AddPrizes(MainMenu& menu, SceneObject& root) {
  const auto gift = AddPrize(root, "ButtonGiftAds", ui::Left(304, 300).Sized(128, 128),
                             "icons/GiftClosed"_sprite, "rattle")
                        .OnPress(menu, &MainMenu::ActionButtonGiftAds);
  // Added after the icon, so it is drawn over the gift, and as a child of the face it does not
  // rattle along.
  kit::Picture(gift.face, "Video", ui::BottomRight(-10, 14).Sized(60, 60), "icons/Video"_sprite);
  menu.cgButtonGiftAds = gift.object.Add<ui::Group>();

  const auto cup = AddPrize(root, "ButtonCup", ui::BottomRight(-1016, 104).Sized(150, 174),
                            "cup/Statue"_sprite, "float")
                       .OnPress(menu, &MainMenu::ShowCup);
  // The offset clears the bottom edge: the top of the cup's button is at 104 + 174 / 2 = 191, and
  // 260 lower it is at -69.
  menu.cup = {cup.object, {0, -260}};
}

}  // namespace

void BuildMainMenuScene(SceneObject& root) {
  SceneObject& canvas = BuildStage(root, {.canvasMode = Canvas::Mode::Camera}).canvas;
  SceneObject& screen = canvas.AddChild("Menu", ui::Fill());
  auto& menu = screen.Add<MainMenu>();
  AddSea(screen);
  AddMascot(menu, screen);
  AddPrizes(menu, screen);
  AddExtraBar(menu, screen);
  BuildMiniGameBar(menu, screen);
  BuildModeBar(menu, screen);
  AddTopEdge(menu, screen);
  AddBottomCorner(menu, screen);
  menu.rtParentDialogs = screen.AddChild("Dialogs", ui::Fill());
}

}  // namespace mirt
