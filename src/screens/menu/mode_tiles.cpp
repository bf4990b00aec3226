/*
 * Lays out the main menu's two bars of games: the tall one with the logos, the adventure, a row of
 * modes and a row of zen tanks, and the low one with the mini-games. Tables describe the plain
 * tiles, and ColumnX spaces the rows. Both bars are kept as still pictures, so a part that moves,
 * or lies over one that does, has to be a LivePart. Buttons that can be locked are stored in
 * MainMenu together with their veil, which is left showing here.
 */
#include "screens/menu/mode_tiles.h"

#include <fmt/core.h>

#include "core/localization/localize.h"
#include "core/utils/format.h"
#include "engine/render/still_picture.h"
#include "kit/kit.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/mode_unlocks.h"
#include "screens/menu/scenery.h"

namespace mirt {
namespace {

constexpr float kBarWidth = 880;
// Places a bar by its centre so that its right side stays 40 from the parent's: half of 880 plus
// 40 gives -480.
constexpr float kBarX = -kBarWidth / 2 - 40;
constexpr float kGap = 16;

// The centre of one of `count` equal tiles in a row.
constexpr float ColumnX(int column, int count) {
  // One column takes up (880 + 16) / count, gap included, and the tiles at both ends touch the
  // bar's sides. With 4 columns the step is 224, the centres are -336, -112, 112 and 336, and
  // there is room for tiles 208 wide.
  return (kBarWidth + kGap) * ((column + 0.5f) / count - 0.5f);
}

constexpr TextStyle Caption(float size, Color outline) {
  TextStyle style = kit::kTitleText.Sized(size);
  style.outlineColor = outline;
  return style;
}

// One row of a table of tiles. The member pointers let a constexpr table name an action and a
// field of a menu that does not exist yet.
struct Tile {
  const char* name;
  Sprite plate;
  Sprite emblem;
  Color outline;
  Term caption;
  void (MainMenu::*press)();
  // Where AddMode stores the button with its locker. It stays null for the mini-games, which have
  // no locker, so a tile without it must not go through AddMode.
  ModeButton MainMenu::* button = nullptr;
};

// The order here is the order on the screen. Captions come from the unlock table, so that a tile
// and its unlock share one name.
constexpr Tile kModes[] = {
    {"ButtonMatch3", "menu/TileMatch3"_sprite, "menu/ModeMatch3"_sprite, Color::Rgb(0x701650),
     kMatch3Unlock.name, &MainMenu::ActionButtonPlay_Match3, &MainMenu::goButton_ModeMatch3},
    {"ButtonRush", "menu/TileRush"_sprite, "menu/ModeRush"_sprite, Color::Rgb(0x853a08),
     kRushUnlock.name, &MainMenu::ActionButtonPlay_Rush, &MainMenu::goButton_ModeRush},
    {"ButtonPairs", "menu/TilePairs"_sprite, "menu/ModePairs"_sprite, Color::Rgb(0x0a5262),
     kOnetUnlock.name, &MainMenu::ActionButtonPlay_Onet, &MainMenu::goButton_ModeOnet},
    {"ButtonMatch3Rush", "menu/TileMatch3Rush"_sprite, "menu/ModeMatch3Rush"_sprite,
     Color::Rgb(0x3a1d7c), kMatchRushUnlock.name, &MainMenu::ActionButtonPlay_MatchRush,
     &MainMenu::goButton_ModeMatchRush},
};

constexpr Tile kMiniGames[] = {
    {"ButtonArena", "menu/TileArcade"_sprite, "menu/ModeArena"_sprite, kit::kNavy,
     Term{"arena_title"}, &MainMenu::ActionButtonMiniGameTollwick},
    {"ButtonGallery", "menu/TileArcade"_sprite, "menu/ModeGallery"_sprite, kit::kNavy,
     Term{"gallery_title"}, &MainMenu::ActionButtonMiniGamePelltoss},
};

// It floats, so it is drawn apart from the bar's still picture.
void AddEmblem(SceneObject& face, const Placement& place, Sprite emblem, float phase) {
  // The phase is the second at which the clip starts. Callers pass a different one for neighbours,
  // so that they do not bob together.
  SceneObject& object = kit::Picture(face, "Emblem", place, emblem).Object();
  object.Add<LivePart>();
  Enliven(object, "float", phase);
}

// Over the emblem, so apart from the still picture too.
SceneObject& AddLocker(SceneObject& face) {
  SceneObject& veil = kit::Plate(face, "IconLocker", ui::Fill(), "menu/TileVeil"_sprite).Object();
  veil.Add<LivePart>();
  // A child of the veil, so the lock is shown and hidden together with it.
  kit::Picture(veil, "Lock", ui::TopRight(-42, -46).Sized(76, 76), "icons/Lock"_sprite);
  return veil;
}

void AddLogo(SceneObject& bar) {
  AddEmblem(bar, ui::Top(-254, 86).Sized(440, 143), "title/LogoMirt"_sprite, 0);
  AddEmblem(bar, ui::Top(126, 86).Sized(420, 137), "title/LogoBrask"_sprite, 1.2f);
}

void AddAdventure(MainMenu& menu, SceneObject& bar) {
  const auto tile =
      kit::PictureButton(bar, "ButtonAdventure", ui::Top(0, -125), "menu/TileAdventure"_sprite)
          .OnPress(menu, &MainMenu::ActionButtonPlay_Adventure_GUI);
  // The object alone is stored, with no veil, as the adventure is not a mode that has to be won.
  menu.goButton_ModeAdventure = tile.object;
  AddEmblem(tile.face, ui::Left(156, 14).Sized(240, 240), "menu/ModeAdventure"_sprite, 0.5f);
  Localize(kit::Label(tile.face, "Text", ui::Centre(56, 46).Sized(420, 100), {},
                      Caption(78, Color::Rgb(0x14591a))),
           ScriptLocalization::Adventure);
  // Given as a function because the text joins a translated word with the name of the furthest
  // level.
  Localize(kit::Pill(tile.face, "Level", ui::Centre(56, -42).Sized(290, 62), {}, kit::Tone::Orange),
           [] { return ScriptLocalization::Level() + " " + UtilsMirt::GetLevelName(GB.levelMax); });
  auto& play =
      kit::Picture(tile.face, "Play", ui::Right(-96, 10).Sized(128, 128), "kit/RoundOrange"_sprite);
  kit::Picture(play.Object(), "Glyph", ui::Centre(3, 5).Sized(84, 84), kit::Glyph::Play);
}

void AddMode(MainMenu& menu, SceneObject& bar, int column) {
  const Tile& mode = kModes[column];
  const auto tile =
      kit::PictureButton(bar, mode.name, ui::Top(ColumnX(column, 4), -379), mode.plate)
          .OnPress(menu, mode.press);
  AddEmblem(tile.face, ui::Top(0, -84).Sized(156, 156), mode.emblem, 0.8f * column);
  Localize(kit::Label(tile.face, "Text", ui::BottomBand(48, 56, 10), {}, Caption(38, mode.outline)),
           mode.caption);
  // Writes through the member pointer of the table, so a new mode needs a row there and a field in
  // MainMenu, but no code here.
  menu.*mode.button = {tile.object, AddLocker(tile.face)};
}

void AddZenTank(MainMenu& menu, SceneObject& bar, int index) {
  // Three columns leave (880 - 2 x 16) / 3 = 282.7 for a tile, hence the width of 283. Another
  // number of tanks needs both the 3 and the width changed. The name counts from 1, while the
  // index handed to the action counts from 0.
  const auto tile =
      kit::BareButton(bar, fmt::format("ButtonZen{}", index + 1),
                      ui::Top(ColumnX(index, 3), -594).Sized(283, 172))
          .OnPress(menu, [&menu, index] { menu.ActionButtonPlay_VirtualTank(index); });
  // Has no sprite yet: the handle goes to the menu below. The insets are those of
  // AddFramedSeascape, 14 and, for the lip, 14 + 8 = 22, so the frame added next covers the
  // picture's edges.
  auto& seascape = kit::Picture(tile.face, "Seascape", ui::Inset(14, 14, 14, 22));
  seascape.fit = ui::Fit::Cover;
  menu.imgBackdropVTTanks[index] = seascape;
  kit::Plate(tile.face, "Frame", ui::Fill(), "menu/TankFrame"_sprite);
  AddEmblem(tile.face, ui::Left(74, 8).Sized(116, 116), "menu/ModeZen"_sprite, 1.1f * index);
  Localize(kit::Label(tile.face, "Text", ui::Right(-88, -16).Sized(134, 60), {},
                      kit::kTitleText.Sized(42)),
           [index] { return fmt::format("{} {}", kZenUnlock.name(), index + 1); });
  menu.goButton_ModeVTTanks[index] = {tile.object, AddLocker(tile.face)};
}

}  // namespace

void BuildModeBar(MainMenu& menu, SceneObject& parent) {
  SceneObject& bar = parent.AddChild("BarButtonsMain", ui::Right(kBarX, -24).Sized(kBarWidth, 680));
  kit::KeepStill(bar);
  // The offset clears the right edge: the bar's left side is 480 + 440 = 920 inside it, and 960
  // takes that to 40 outside.
  menu.barButtonsMain = {bar, {kBarWidth + 80, 0}};
  AddLogo(bar);
  AddAdventure(menu, bar);
  for (int column = 0; column < std::ssize(kModes); ++column) AddMode(menu, bar, column);
  for (int index = 0; index < std::ssize(menu.goButton_ModeVTTanks); ++index)
    AddZenTank(menu, bar, index);
}

void BuildMiniGameBar(MainMenu& menu, SceneObject& parent) {
  SceneObject& bar =
      parent.AddChild("BarMiniGames", ui::BottomRight(kBarX, 90).Sized(kBarWidth, 140));
  kit::KeepStill(bar);
  // The bar's top is at 90 + 140 / 2 = 160, so 180 downwards takes it 20 below the edge.
  menu.barMiniGames = {bar, {0, -180}};
  for (int column = 0; const Tile& game : kMiniGames) {
    // The increment happens here, so the emblem below already sees the next number: the tiles
    // stand in columns 0 and 1, while their phases are 1.5 and 3.
    const auto tile =
        kit::PictureButton(bar, game.name, ui::Centre(ColumnX(column++, 2)), game.plate)
            .OnPress(menu, game.press);
    AddEmblem(tile.face, ui::Left(78, 12).Sized(124, 124), game.emblem, 1.5f * column);
    TextStyle style = Caption(40, game.outline);
    // These captions may break into lines, since the emblem leaves them just the right part of the
    // tile.
    style.wraps = true;
    Localize(kit::Label(tile.face, "Text", ui::Inset(144, 12, 18, 28), {}, style), game.caption);
  }
}

}  // namespace mirt
