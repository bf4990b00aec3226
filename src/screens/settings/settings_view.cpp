/*
 * Builds the settings popup: a card for the volumes, one for the frame rate, a row of tiles and a
 * footer. The controls that Settings updates later are stored in its handles, and the presses are
 * bound to its methods. Values and the language flag are left empty here, as its OnStart fills
 * them in.
 */
#include "core/localization/localize.h"
#include "kit/kit.h"
#include "platform/device.h"
#include "screens/hud/ornaments.h"
#include "screens/menu/adventure_entry.h"
#include "screens/menu/panel_more_game.h"
#include "screens/menu/support_mail.h"
#include "screens/settings/settings.h"
#include "screens/settings/settings_sound_music.h"

namespace mirt {
namespace {

// Steps of 5 from 30 to 120 give 19 positions.
constexpr ui::SliderRange kFrameRates{.min = 30, .max = 120, .step = 5};
constexpr kit::PopupMotion kMotion{.panelIn = 0.4f, .panelOut = 0.5f};
constexpr char kMakersNotice[] = "© Driftolio";

void AddFrameRate(Settings& settings, SceneObject& card) {
  kit::Picture(card, "Icon", ui::Left(76, 62).Sized(96, 96), "icons/Speed"_sprite);
  settings.sliderFPS =
      kit::Slider(card, "SliderFPS", ui::Right(-280, 62).Sized(500, 0), kFrameRates)
          .OnChange(settings, &Settings::ValueChangedSliderFPS);
  settings.textFps =
      kit::Label(card, "Fps", ui::Left(76, -32).Sized(120, 60), {}, kit::kHeadingText);
  kit::Label(card, "Unit", ui::Left(76, -74).Sized(120, 40), "FPS", kit::kSmallText);
  // Localize gets the term itself, not its text, so the label is built empty.
  Localize(kit::Label(card, "Advice", ui::Right(-280, -50).Sized(480, 130), {},
                      kit::kSmallText.Sized(32).Aligned(Align::Left)),
           ScriptLocalization::The_higher_value__the_smoother__But_may_drain_batt);
}

// What sets one tile apart from the next. `press` is a method of Settings, which AddTile binds to
// the settings it is given.
struct Tile {
  const char* name;
  Sprite plate;
  Sprite icon;
  Term caption;
  void (Settings::*press)();
};

kit::ButtonParts AddTile(Settings& settings, SceneObject& row, const Tile& tile) {
  auto button =
      kit::BareButton(row, tile.name, ui::Centre().Sized(240, 236)).OnPress(settings, tile.press);
  kit::Plate(button.face, "Plate", ui::Fill(), tile.plate);
  // Kept in the returned parts, so that a caller can change the picture later. The language tile
  // needs this for its flag.
  button.icon = &kit::Picture(button.face, "Icon", ui::Top(0, -86).Sized(124, 124), tile.icon);
  Localize(
      kit::Label(button.face, "Text", ui::BottomBand(54, 76, 8), {}, kit::kPictureText.Sized(36)),
      tile.caption);
  return button;
}

void AddTiles(Settings& settings, SceneObject& row) {
  // Has no icon of its own: SetSpriteLanguage puts the flag of the current language there at the
  // start and after each choice.
  settings.imageButtonLanguage = AddTile(settings, row,
                                         {"ButtonLanguage",
                                          "menu/TilePairs"_sprite,
                                          {},
                                          ScriptLocalization::Language,
                                          &Settings::ActionButtonLanguage});
  AddTile(settings, row,
          {"ButtonPrivacy", "menu/TileMatch3Rush"_sprite, "icons/Privacy"_sprite,
           ScriptLocalization::Privacy, &Settings::ActionButtonPrivacy});
  AddTile(settings, row,
          {"ButtonShare", "menu/TileMatch3"_sprite, "icons/Share"_sprite, ScriptLocalization::Share,
           &Settings::ActionButtonShare});
  // This tile and the next depend on the device or the setup, so the row holds three to five. Five
  // take 5 * 240 + 4 * 12 = 1248 of the panel's 1520.
  if (CanAskToRate()) {
    AddTile(settings, row,
            {"ButtonRate", "menu/TileRush"_sprite, "icons/Rate"_sprite, ScriptLocalization::Rate,
             &Settings::ActionButtonRate});
  }
  if (HasSupportAddress()) {
    AddTile(settings, row,
            {"ButtonFeedback", "menu/TilePairs"_sprite, "icons/Mail"_sprite,
             ScriptLocalization::Support, &Settings::ActionButtonFeedback});
  }
}

}  // namespace

Settings& BuildSettings(SceneObject& parent) {
  const auto frame = kit::PopupFrame(parent, "Settings", {.size = {1520, 770}, .motion = kMotion});
  SceneObject& panel = frame.panel;
  auto& settings = frame.root.Add<Settings>();
  settings.popup = frame.popup;
  Localize(kit::Title(panel), ScriptLocalization::Settings);
  kit::CloseButton(panel).OnPress(settings, &Settings::ActionButtonClose);
  AddReefs(panel);

  // The card and its neighbour are each 690 wide and centred 356 to either side, which leaves 712
  // - 690 = 22 between them. The rows inside are sized to 630, so their sliders come out at 510.
  settings.soundMusic =
      BuildSettingsSoundMusic(kit::Card(panel, "Volumes", ui::Top(-356, -240).Sized(690, 280)),
                              ui::Centre(0, 4).Sized(630, 0));
  AddFrameRate(settings, kit::Card(panel, "FrameRate", ui::Top(356, -240).Sized(690, 280)));
  AddTiles(settings, kit::Row(panel, "Tiles", ui::BottomBand(244, 236), 12));

  SceneObject& footer = kit::Row(panel, "Footer", ui::BottomBand(82, 44));
  kit::Label(footer, "Detail", ui::Centre().Sized(200, 44), kMakersNotice, kit::kSmallText);
  kit::Label(footer, "Version", ui::Centre().Sized(120, 44), std::string(platform::AppVersion()),
             kit::kSmallText);
  // Hangs on the popup's root and not on the panel, so it doesn't move with the panel;
  // ActionButtonClose hides it separately.
  settings.panelMoreGame = BuildPanelMoreGame(frame.root, ui::Bottom(0, 76));
  return settings;
}

}  // namespace mirt
