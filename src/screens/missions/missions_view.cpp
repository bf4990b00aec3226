/*
 * Builds the missions popup: a board with a title, a back button, a money bar without its button,
 * and a two-column grid with one cell for each entry of `CS::MISSIONS`. Presses in a cell come
 * back to the one `Missions` component with that cell's id.
 */
#include "core/localization/terms.h"
#include "core/state/cs_language.h"
#include "kit/kit.h"
#include "screens/hud/bar_money.h"
#include "screens/missions/cell_mission.h"
#include "screens/missions/missions.h"

namespace mirt {

Missions& BuildMissions(SceneObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "Missions", {.isBare = true, .motion = kit::kSheetMotion});
  auto& missions = frame.root.Add<Missions>();
  missions.popup = frame.popup;

  SceneObject& board = kit::Panel(frame.panel, "Board", ui::Centre(0, -56).Sized(1790, 870));
  kit::Title(board, ScriptLocalization::Tasks());
  kit::BackButton(frame.panel).OnPress(missions, &Missions::ActionButtonBack);
  BuildBarMoneyYellow(frame.panel, ui::TopRight(-210, -72)).HideButton();

  SceneObject& content = board.AddChild("Content", ui::Inset(48, 84, 48, 48));
  // Two cells and the gap take 2 * 836 + 16 = 1688 of the 1790 - 2 * 48 = 1694 across.
  content.Add<ui::Grid>(ui::GridOptions{.cell = {836, 176}, .spacing = {16, 10}, .columns = 2});
  for (const auto& [key, mission] : CS::MISSIONS) {
    // Captured by value below, as the callbacks run long after this loop has moved on.
    const E_MissionId id = key;
    missions.cells.emplace_back(BuildCellMission(
        content, mission, {missions, [&missions, id] { missions.ActionButtonGo(id); }},
        {missions, [&missions, id] { missions.ActionButtonClaim(id); }}));
  }
  return missions;
}

}  // namespace mirt
