/*
 * Builds the popup that comes before a level, with its stars, goals, limit and boosts. The goals
 * and the limit are read from LevelManager::THIS, so the level has to be loaded first. The boost
 * icons are collected in menu.boosts, where the component later looks up which are selected.
 */
#include "core/localization/terms.h"
#include "core/utils/format.h"
#include "match3/hud/boost_icon.h"
#include "match3/hud/target_gui.h"
#include "match3/map/map_progress.h"
#include "match3/menus/frame.h"
#include "match3/menus/menu_play.h"
#include "match3/play/level_manager.h"
#include "match3/scene/flow.h"

namespace mirt::match3 {
namespace {

void AddGoals(SceneObject& panel) {
  const LevelData& level = LevelManager::THIS->levelData;
  kit::Label(panel, "Description", ui::TopBand(-226, 60, 60), TargetDescription(),
             kit::kHeadingText.Sized(44));

  SceneObject& tray = kit::Inset(panel, "Tray", ui::Inset(64, 266, 270, 476));
  AddTargetGroup(tray, ui::Fill(8), TargetUse::Preview);

  SceneObject& dial =
      kit::Picture(panel, "Dial", ui::TopRight(-160, -345).Sized(170, 170), "match3ui/Dial"_sprite)
          .Object();
  // One field holds both kinds of limit: 90 is shown as minutes and seconds on a timed level, and
  // as a plain 90 moves on others.
  const std::string limit = level.IsTimed()
                                ? UtilsMirt::FormatMinutesSeconds(static_cast<float>(level.limit))
                                : std::to_string(level.limit);
  kit::Label(dial, "Limit", ui::Centre(0, 4).Sized(122, 100), limit, kit::kNumberText.Sized(68));
  kit::Pill(dial, "Caption", ui::Bottom(0, 2).Sized(176, 52),
            level.IsTimed() ? ScriptLocalization::Time() : ScriptLocalization::Moves(),
            kit::Tone::Orange);
}

void AddBoosts(MenuPlay& menu, SceneObject& panel) {
  kit::Label(panel, "Caption", ui::BottomBand(420, 56, 60), ScriptLocalization::Boosters(),
             kit::kHeadingText.Sized(44));
  SceneObject& row = kit::Row(panel, "Boosters", ui::BottomBand(306, 140), 48);
  // This order decides the place in the row and the name, not the effect. Start matches each icon
  // by its type, so the order need not follow the table of boosts there.
  for (const BoostType type : {BoostType::Stripes, BoostType::Packages, BoostType::MulticolorCandy,
                               BoostType::Marmalade}) {
    // The icon is not in the list yet, hence the 1: the first becomes Boost1.
    const std::string name = "Boost" + std::to_string(menu.boosts.size() + 1);
    BoostIcon& icon = BuildBoostIcon(row, name, {}, type, BoostIcon::Use::BeforeLevel);
    menu.boosts.emplace_back(icon);
    // The list now includes this icon, so the delays are 0.22, 0.29, 0.36 and 0.43, and the icons
    // appear one after another.
    PopIn(icon.Object(), 0.15f + 0.07f * static_cast<float>(menu.boosts.size()));
  }
}

}  // namespace

MenuPlay& BuildMenuPlay(SceneObject& parent) {
  const auto frame = MenuFrame(parent, "MenuPlay", {960, 930}, LevelTitle());
  auto& menu = frame.root.Add<MenuPlay>();
  menu.popup = frame.popup;
  kit::CloseButton(frame.panel);

  // The saved count is clamped to 0 to 3 when loaded, and a level not yet won lights no star.
  kit::StarRow(frame.panel, "Stars", ui::Top(0, -140).Sized(320, 96))
      .SetLit(LoadLevelStarsCount(LevelManager::THIS->currentLevel));
  AddGoals(frame.panel);
  AddBoosts(menu, frame.panel);
  Breathe(kit::GreenButton(frame.panel, "ButtonPlay", ui::Bottom(0, 128).Sized(420, 128),
                           ScriptLocalization::PLAY())
              .OnPress(menu, &MenuPlay::Play)
              .object);
  return menu;
}

}  // namespace mirt::match3
