/*
 * Builds the pause panel, whose buttons call GameMgr, and the guide, whose close button calls
 * Screens. The guide's examples are not fixed drawings: each is set up as a small Grid, its path
 * comes from FindPairs, and its tiles are CellItems. A change to the path rules therefore shows in
 * the guide too, and the example boards have to remain solvable under them.
 */
#include <array>

#include "core/localization/localize.h"
#include "engine/render/line_view.h"
#include "kit/kit.h"
#include "pairconnect/board/cell_item.h"
#include "pairconnect/game_mgr.h"
#include "pairconnect/rules/layout.h"
#include "pairconnect/rules/path.h"
#include "pairconnect/screens/overlays.h"
#include "pairconnect/screens/screens.h"
#include "pairconnect/services/audio_manager.h"

namespace mirt::pairconnect {
namespace {

constexpr int kExampleColumns = 3;
constexpr int kExampleRows = 2;
constexpr Vec2 kExampleTile{108, 120};

// A small board, from its top left, with the one pair whose path is drawn.
struct Example {
  Term caption;
  // The first three numbers are the top row and the last three the bottom row. Equal numbers form
  // a pair, and kGap leaves a cell without a tile.
  std::array<int, kExampleColumns * kExampleRows> pictures;
};

constexpr int kGap = Grid::kEmpty;
// Each board holds a single equal pair, so the first path found is the one its caption describes.
// The two 0s have just a gap between them; the 8s connect along the empty top row and then down;
// the 10s are shut in by 19, 17 and 22, so their path goes out over the top of the board.
constexpr Example kExamples[] = {{{"pairs_guide_straight"}, {0, kGap, 0, 4, 7, 9}},
                                 {{"pairs_guide_one_turn"}, {8, kGap, kGap, 14, 1, 8}},
                                 {{"pairs_guide_two_turns"}, {10, 19, 10, 17, 2, 22}}};

void BuildExample(SceneObject& row, const Example& example) {
  SceneObject& card = kit::Inset(row, "Example", ui::Centre().Sized(420, 450));
  Localize(kit::Label(card, "Caption", ui::BottomBand(46, 70, 16)), example.caption);
  SceneObject& board = card.AddChild("Tiles", ui::Centre(0, -20));

  Grid grid(kExampleColumns, kExampleRows);
  for (int i = 0; i < std::ssize(example.pictures); ++i) {
    // Cells count from 1 and rows count upward, while the pictures run down from the top: i = 0
    // goes to {1, 2}, the top left, and i = 5 to {1 + 2, 2 - 1} = {3, 1}, the bottom right.
    grid[{1 + i % kExampleColumns, kExampleRows - i / kExampleColumns}] = example.pictures[i];
  }
  // front() needs at least one path, so an example whose pair cannot be connected must not be
  // added.
  const Path path = FindPairs(grid).front();
  auto& line = board.AddChild("Path").Add<LineView>(LineStyle{.width = 16});
  line.color = Color::Rgb(0x2f8cf0);
  // The line and the tiles take their positions from the same CellPosition call and tile size,
  // which keeps the path on the tiles it joins.
  for (const Cell cell : path) line.points.push_back(CellPosition(grid, kExampleTile, cell));

  for (const Cell cell : grid.Tiles()) {
    CellItem& item = BuildCellItem(board);
    item.Init(cell, grid[cell], kExampleTile, CellPosition(grid, kExampleTile, cell));
    item.SetSelected(cell == path.front() || cell == path.back());
  }
}

}  // namespace

UIPanel& BuildPausePanel(SceneObject& canvas, GameMgr& game) {
  UIPanel& panel = BuildDimmedPanel(canvas, "PanelPause", ui::Centre(0, -20).Sized(760, 760));
  SceneObject& content = *panel.content;
  Localize(kit::Title(content), ScriptLocalization::Paused);

  const Placement size = ui::Centre().Sized(540, 120);
  SceneObject& buttons = kit::Column(content, "Buttons", ui::Inset(60, 100, 60, 200), 22);
  // During play the back key belongs to the pause button; here it belongs to this one, so it
  // resumes the game.
  Localize(kit::GreenButton(buttons, "ButtonResume", size), Term{"pairs_resume"})
      .WithIcon(kit::Glyph::Play)
      .OnPress(game, &GameMgr::ResumeGame)
      .OnBackKey();
  Localize(kit::BlueButton(buttons, "ButtonReplay", size), Term{"pairs_replay"})
      .WithIcon(kit::Glyph::Replay)
      .OnPress(game, &GameMgr::ReplayGame);
  Localize(kit::RedButton(buttons, "ButtonMenu", size), ScriptLocalization::Quit)
      .WithIcon(kit::Glyph::List)
      .OnPress(game, &GameMgr::QuitGame);
  BuildSoundSwitch(content, ui::Bottom(-75, 125), Audible::Music);
  BuildSoundSwitch(content, ui::Bottom(75, 125), Audible::Effects);
  return panel;
}

ui::Group& BuildGuide(SceneObject& canvas, Screens& screens) {
  SceneObject& root = canvas.AddChild("PanelGuide", ui::Fill());
  root.SetActive(false);
  root.Add<ui::Blocker>();
  root.Add<ui::Image>(kit::kDeepSea.WithAlpha(0.85f));

  SceneObject& panel = kit::Panel(root, "Panel", ui::Centre(0, -25).Sized(1460, 920));
  Localize(kit::Title(panel), ScriptLocalization::How_to_play);
  kit::CloseButton(panel).OnPress(screens, &Screens::ActionButtonHideGuide);
  Localize(kit::Label(panel, "Rule", ui::TopBand(-160, 130, 80)), Term{"pairs_guide_rule"});
  SceneObject& row = kit::Row(panel, "Examples", ui::TopBand(-465, 450));
  for (const Example& example : kExamples) BuildExample(row, example);
  Localize(kit::Label(panel, "Advice", ui::BottomBand(135, 150, 80), {}, kit::kSmallText.Sized(36)),
           Term{"pairs_guide_advice"});
  // The group covers the whole guide, so that it can fade as one and stop taking presses while it
  // fades out.
  return root.Add<ui::Group>();
}

}  // namespace mirt::pairconnect
