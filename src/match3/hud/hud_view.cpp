/*
 * Builds the two columns beside the board: goals, limit and mascot on the left, pause, score,
 * boosts and lives on the right. It places the parts and attaches the components that keep them
 * current, and then has no more work. The level must be loaded first, because the panels read its
 * data while they are built.
 */
#include "core/localization/terms.h"
#include "core/persistence/save.h"
#include "engine/animation/rig.h"
#include "engine/render/screen.h"
#include "match3/hud/boost_icon.h"
#include "match3/hud/counters.h"
#include "match3/hud/hud.h"
#include "match3/hud/limit_counter.h"
#include "match3/hud/mascot.h"
#include "match3/hud/progress_bar.h"
#include "match3/hud/target_gui.h"
#include "match3/menus/frame.h"
#include "match3/menus/menu_pause.h"
#include "match3/play/level_manager.h"
#include "match3/play/progress.h"
#include "match3/scene/flow.h"

namespace mirt::match3 {
namespace {

constexpr Vec2 kColumn{304, 1080};
constexpr TextStyle kCaption = kit::kHeadingText.Sized(36);

// On a wide screen the columns stay near the board.
float ColumnMargin() { return 172 + (CanvasSize().x - kSmallestCanvas.x) * 0.4f; }

void AddGoalPanel(SceneObject& column) {
  LevelManager& driver = *LevelManager::THIS;
  SceneObject& panel = kit::Panel(column, "Goals", ui::TopBand(-372, 640));
  kit::Pill(panel, "Level", ui::Top(0, -4).Sized(256, 68), LevelTitle(), kit::Tone::Orange);

  const bool isTimed = driver.levelData.IsTimed();
  kit::Label(panel, "MovesLabel", ui::TopBand(-70, 48, 30),
             isTimed ? ScriptLocalization::Time() : ScriptLocalization::Moves(), kCaption);
  SceneObject& dial =
      kit::Picture(panel, "Dial", ui::Top(0, -194).Sized(208, 208), "match3ui/Dial"_sprite)
          .Object();
  Text& limit = kit::Label(dial, "Limit", ui::Centre(0, 2).Sized(170, 130));
  // This component also takes the seconds off a timed level, so the dial is more than a display.
  limit.Object().Add<LimitCounter>(limit);
  // The level manager learns the dial's place here, so whatever reads movesTransform needs the HUD
  // to be built first.
  driver.movesTransform = dial;

  kit::Label(panel, "Caption", ui::TopBand(-324, 48, 30), ScriptLocalization::Goals(), kCaption);
  SceneObject& tray = kit::Inset(panel, "Tray", ui::Inset(28, 352, 28, 32));
  AddTargetGroup(tray, ui::Fill(4), TargetUse::Play);
}

void AddScorePanel(SceneObject& column) {
  SceneObject& panel = kit::Panel(column, "ScorePanel", ui::TopBand(-320, 290));
  kit::Pill(panel, "Caption", ui::Top(0, -4).Sized(220, 60), ScriptLocalization::Score());
  // The bar writes the rolling score into this label, so the 0 stands only until its first late
  // frame.
  Text& score =
      kit::Label(panel, "Score", ui::TopBand(-82, 76, 30), "0", kit::kHeadingText.Sized(62));
  BuildProgressBar(panel, ui::Top(-12, -160).Sized(204, 36), score);

  // A level without a saved score reads as 0, which counts as no best score.
  const int best = UtilsMirt::LoadInt(GetScoreKey(LevelManager::THIS->currentLevel), 0);
  if (best > 0) {
    kit::Label(panel, "BestScore", ui::BottomBand(62, 40, 24),
               Translate("match3_best_score") + std::to_string(best),
               kit::kSmallText.Sized(28).OnOneLine());
  } else {
    // Without the last line the panel is 50 shorter. Its centre moves up by half of that, from
    // -320 to -295, so the top edge stays at -175.
    panel.GetRect().Place(ui::TopBand(-295, 240));
  }
}

void AddBoosts(SceneObject& column) {
  SceneObject& panel = kit::Glass(column, "Boosts", ui::TopBand(-690, 340));
  kit::Pill(panel, "Caption", ui::Top(0, 4).Sized(220, 60), ScriptLocalization::Boosters());
  const bool isTimed = LevelManager::THIS->levelData.IsTimed();
  // The first boost fits what limits the level; the other three are the same for both kinds.
  const BoostType types[] = {isTimed ? BoostType::ExtraTime : BoostType::ExtraMoves,
                             BoostType::Bomb, BoostType::FreeMove, BoostType::ExplodeArea};
  for (int i = 0; const BoostType type : types) {
    // Fills two rows of two: 0 and 1 go to (-73, 62) and (71, 62), 2 and 3 to the same columns at
    // -86. A fifth boost would land on the third.
    const Placement place = ui::Centre(i % 2 == 0 ? -73 : 71, i < 2 ? 62 : -86);
    BuildBoostIcon(panel, std::string(NameOf(type)), place, type, BoostIcon::Use::InPlay);
    ++i;
  }
}

}  // namespace

SceneObject& BuildHud(SceneObject& canvas) {
  SceneObject& hud = canvas.AddChild("Hud", ui::Fill());

  SceneObject& left = hud.AddChild("Left", ui::Left(ColumnMargin()).Sized(kColumn.x, kColumn.y));
  AddGoalPanel(left);
  Rig& mascot = AddMascot(left, ui::Bottom(0, 16), 0.55f, "idle");
  // Starts from the same idle clip to which CharacterAnim returns after a cheer.
  mascot.Object().Add<CharacterAnim>(mascot);

  SceneObject& right =
      hud.AddChild("Right", ui::Right(-ColumnMargin()).Sized(kColumn.x, kColumn.y));
  kit::SquareButton(right, "ButtonPause", ui::TopRight(-60, -76), kit::Glyph::Pause)
      .OnPress(OpenMenuPause)
      .OnBackKey();
  AddScorePanel(right);
  AddBoosts(right);
  if (!IsRush()) AddLivesBar(right, ui::Bottom(16, 130));
  return hud;
}

}  // namespace mirt::match3
