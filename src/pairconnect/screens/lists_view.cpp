/*
 * Builds the mission list, the level list and the scenery and buttons around them. BuildLists runs
 * once and makes the frames, handing to Screens the pieces that slide. The contents come later:
 * MissionPanel and LevelPanel call BuildMissionItem and BuildLevelPages whenever they are enabled,
 * so locks and stars are read anew each time. Presses on items go back to the panel that owns
 * them, which decides whether the item may be opened.
 */
#include <fmt/core.h>

#include "core/fx/attention.h"
#include "core/localization/localize.h"
#include "core/resources/sprites.h"
#include "core/scenes/manager_mini_game.h"
#include "kit/kit.h"
#include "pairconnect/game_mgr.h"
#include "pairconnect/progress.h"
#include "pairconnect/screens/lists.h"
#include "pairconnect/screens/screens.h"
#include "pairconnect/services/audio_manager.h"
#include "pairconnect/services/remote_settings.h"
#include "screens/dialogs/mermaid.h"

namespace mirt::pairconnect {
namespace {

constexpr Placement kListPlace = ui::Centre(0, -30).Sized(1200, 920);
constexpr ui::GridOptions kMissionGrid{.cell = {350, 370}, .spacing = {16, 12}, .columns = 3};
// Four columns and the 12 items of LevelPanel::kItemsInPage make three rows. With spacing and
// padding they are 3 * 220 + 2 * 14 + 2 * 14 = 716 high, just within the picker's 920 - 200 = 720,
// so a change to one of these numbers affects the others.
constexpr ui::GridOptions kLevelGrid{
    .cell = {210, 220}, .spacing = {20, 14}, .padding = 14, .columns = 4};
constexpr float kButtonsHeight = 168;

SceneObject& BuildMissionPanel(SceneObject& canvas) {
  SceneObject& root = canvas.AddChild("PanelMissions", ui::Fill());
  auto& list = root.Add<MissionPanel>();
  SceneObject& panel = kit::Panel(root, "Panel", kListPlace);
  Localize(kit::Title(panel), ScriptLocalization::Onet);
  list.items = panel.AddChild("Missions", ui::Inset(50, 105, 50, 50));
  list.items->Add<ui::Grid>(kMissionGrid);

  list.textBest =
      kit::Counter(root, "Best", ui::TopLeft(200, -220).Sized(240, 72), "icons/Cup"_sprite);
  BuildMoreGameButton(root, ui::BottomRight(-84, 214));
  kit::BackButton(root).OnPress(root.Add<ManagerMiniGame>(), &ManagerMiniGame::ExitMiniGame);
  return root;
}

void BuildPageArrow(SceneObject& parent, ui::PageView& pages, int step) {
  const bool isNext = step > 0;
  const kit::ButtonParts arrow =
      kit::RoundButton(parent, isNext ? "ButtonNextPage" : "ButtonPreviousPage",
                       (isNext ? ui::Right() : ui::Left()).Sized(96, 96),
                       isNext ? kit::Glyph::Next : kit::Glyph::Back);
  arrow.OnPress(pages, [&pages, step] { pages.GlideToPage(pages.Page() + step); });
  // Shows the arrow only while the page it leads to exists: of three pages, the next arrow is seen
  // on 0 and 1, the previous one on 1 and 2. It is called once by hand for the page at the start,
  // then by each change of page.
  const auto show = [&object = arrow.object, &pages, step](int page) {
    object.SetActive(page + step >= 0 && page + step < pages.PageCount());
  };
  show(pages.Page());
  pages.pageChanged.Connect({arrow.object, pages, show});
}

SceneObject& BuildLevelPanel(SceneObject& canvas, Screens& screens) {
  SceneObject& root = canvas.AddChild("PanelLevels", ui::Fill());
  // The panel starts inactive because its OnEnable needs a current mission, and writes to the
  // title and the picker that are set below.
  root.SetActive(false);
  auto& list = root.Add<LevelPanel>();
  SceneObject& panel = kit::Panel(root, "Panel", kListPlace);
  list.textTitle = kit::Title(panel);
  list.picker = panel.AddChild("Picker", ui::Inset(90, 100, 90, 100));
  kit::BackButton(root).OnPress(screens, &Screens::ShowPanelMissionsFromLevels);
  return root;
}

// A state that is neither locked nor open gets the same finished pearl, however many stars it has;
// the stars are a row of their own.
Sprite PearlOf(LevelState state) {
  if (state == LevelState::IsLock) return ManagerResource::spriteButtonLevel_Undone;
  return state == LevelState::IsOpen ? ManagerResource::spriteButtonLevel_Shine
                                     : ManagerResource::spriteButtonLevel_Done;
}

void BuildLevelItem(SceneObject& page, LevelPanel& panel, const Level& level, LevelState state) {
  // IDs start at 0 and the shown numbers at 1: ID 6 is named "Level7" and reads "07". The handler
  // keeps its own copy of the level, so it does not depend on the caller's reference.
  const kit::ButtonParts button =
      kit::BareButton(page, fmt::format("Level{}", level.ID + 1),
                      Placement{.size = kLevelGrid.cell})
          .OnPress(panel, [&panel, level] { panel.OnPressLevelItem(level); });
  SceneObject& pearl =
      kit::Picture(button.face, "Pearl", ui::Top(0, -92).Sized(184, 184), PearlOf(state)).Object();
  kit::Label(pearl, "Number", ui::Centre().Sized(110, 80), fmt::format("{:02}", level.ID + 1),
             kit::kNumberText.Sized(56));
  if (state == LevelState::IsOpen)
    UtilsMirt::AnimateUI_NotifyScale(pearl, Tween::kEndless, 1.08f, 0.6f);
  if (state == LevelState::IsLock) {
    kit::Picture(pearl, "Lock", ui::BottomRight(-36, 36).Sized(64, 64), "icons/Lock"_sprite);
  }
  if (StarsOf(state) > 0) {
    kit::StarRow(button.face, "Stars", ui::Bottom(0, 30).Sized(180, 56)).SetLit(StarsOf(state));
  }
}

}  // namespace

void BuildMissionItem(MissionPanel& panel, const Mission& mission) {
  const kit::ButtonParts button =
      kit::BareButton(*panel.items, fmt::format("Mission{}", mission.ID + 1),
                      Placement{.size = kMissionGrid.cell})
          .OnPress(panel, [&panel, id = mission.ID] { panel.OnPressMissionItem(id); });
  SceneObject& card = kit::Card(button.face, "Card", ui::Fill());
  ui::Image& emblem =
      kit::Picture(card, "Emblem", ui::Top(0, -140).Sized(244, 244), Sprite::Named(mission.emblem));
  kit::Label(card, "Name", ui::BottomBand(54, 76, 18), Translate(mission.missionName),
             kit::kPanelText.Sized(38));
  kit::Counter(card, "Stars", ui::Top(14, -246).Sized(190, 54), "icons/Star"_sprite)
      .SetText(GetStarMission(mission));
  // A locked card is dimmed but keeps its press handler; OnPressMissionItem turns the press down.
  if (IsMissionOpen(mission.ID)) return;
  emblem.look.saturation = 0.25f;
  kit::Picture(emblem.Object(), "Lock", ui::Centre().Sized(120, 120), "icons/Lock"_sprite);
}

ui::PageView& BuildLevelPages(LevelPanel& panel, const Mission& mission) {
  ui::PageView& pages = kit::Pages(*panel.picker, "Pages", ui::Inset(50, 0, 50, 0));
  SceneObject* page = nullptr;
  // The IDs have to start at 0 in each mission and include each multiple of 12 reached: ID 0 makes
  // the first page, before which `page` is null, and ID 12 the second. LevelPanel::OnEnable
  // divides by the same 12 to find the page to jump to.
  for (const Level& level : mission.levels) {
    if (level.ID % LevelPanel::kItemsInPage == 0) {
      page = &pages.AddPage("Page");
      page->Add<ui::Grid>(kLevelGrid);
    }
    BuildLevelItem(*page, panel, level, GetLevelState(level));
  }
  // The arrows come after the pages, because each reads PageCount() at once to decide whether it
  // is visible.
  BuildPageArrow(*panel.picker, pages, -1);
  BuildPageArrow(*panel.picker, pages, 1);
  return pages;
}

void BuildLists(SceneObject& canvas, GameMgr& game, Screens& screens) {
  screens.goScenery = canvas.AddChild("Scenery", ui::Fill());
  BuildMermaid(*screens.goScenery, ui::Bottom(-775, 70)).Object().SetScale(0.75f);
  screens.goPanel_Missions = BuildMissionPanel(canvas);
  screens.goPanel_Levels = BuildLevelPanel(canvas, screens);

  // This band is pivoted on its top edge and the one below on its bottom edge, so both rest
  // against the screen's edge at position zero, where Screens returns them.
  SceneObject& top = canvas.AddChild("Settings", ui::TopBand(0, kButtonsHeight).Pivoted(0.5f, 1));
  BuildSoundSwitch(top, ui::Right(-214), Audible::Music);
  BuildSoundSwitch(top, ui::Right(-84), Audible::Effects);
  screens.goButtonsSettings = top;

  SceneObject& bottom =
      canvas.AddChild("Extras", ui::BottomBand(0, kButtonsHeight).Pivoted(0.5f, 0));
  kit::RoundButton(bottom, "ButtonScore", ui::Right(-214), {"icons/Leaderboard"_sprite, 1.15f})
      .OnPress(game, &GameMgr::ShowLeaderboard);
  kit::RoundButton(bottom, "ButtonHelp", ui::Right(-84), kit::Glyph::Help)
      .OnPress(screens, &Screens::ActionButtonShowGuide);
  screens.goButtonsBottom = bottom;
}

}  // namespace mirt::pairconnect
