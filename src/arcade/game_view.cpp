/*
 * Builds the display that the arcade games share and stores its parts in the ArcadeGame, which
 * later switches, fills or destroys them. BuildGameView() makes three layers under one view: the
 * HUD, the pause sheet and the result sheet. Both sheets come from BuildSheet() and start switched
 * off. Their buttons call either the game or a LevelLoader on the view, which stays active while
 * the sheets come and go.
 */
#include "arcade/game_view.h"

#include "arcade/arcade_game.h"
#include "arcade/level_loader.h"
#include "arcade/sound_switch.h"
#include "core/localization/localize.h"
#include "core/localization/terms.h"
#include "core/scenes/manager_mini_game.h"
#include "engine/animation/clip_player.h"
#include "kit/kit.h"
#include "screens/popups/popup_reward_gems.h"

namespace mirt::arcade {
namespace {

constexpr Color kDim = kit::kDeepSea.WithAlpha(0.75f);

void BuildHud(SceneObject& view, ArcadeGame& game) {
  SceneObject& hud = view.AddChild("Hud", ui::Fill());
  // Whatever is put under this object is hidden by a pause and destroyed when the result appears,
  // the start banner and the pause button included.
  game.gameCanvas = hud;
  game.scoreText =
      kit::Counter(hud, "Score", ui::TopLeft(215, -70).Sized(300, 72), "icons/Score"_sprite);
  game.progressCanvas = kit::ProgressBar(hud, "Progress", ui::Top(30, -70).Sized(520, 52));
  SceneObject& medal =
      kit::Picture(hud, "Medal", ui::Top(-240, -70).Sized(116, 116), "icons/Star"_sprite).Object();
  game.levelText = kit::Label(medal, "Level", ui::Centre(0, -5), {}, kit::kNumberText);
  kit::SquareButton(hud, "ButtonPause", ui::TopRight(-84, -76), kit::Glyph::Pause)
      .OnPress(game, &ArcadeGame::Pause);

  Text& ready = Localize(BuildBanner(hud, "ReadyGo"), Term{"arcade_ready_go"});
  // The text is a child of the banner, and the player sits on the banner itself, hence the step up
  // to the parent. This replaces the "banner-hidden" clip that BuildBanner() began.
  ready.Object().Parent()->Get<ClipPlayer>()->Play("banner");
}

// Switched off until it is needed, and then drops in on real time. Gives the panel.
SceneObject& BuildSheet(SceneObject& view, std::string name, Vec2 size, Term title) {
  SceneObject& sheet = view.AddChild(std::move(name), ui::Fill());
  SceneObject& dim = sheet.AddChild("Dim", ui::Fill());
  dim.Add<ui::Image>(kDim);
  dim.Add<ui::Blocker>();
  SceneObject& panel = kit::Panel(sheet, "Panel", ui::Centre(0, -20).Sized(size.x, size.y));
  Localize(kit::Title(panel), title);
  // Pause() sets the time scale to 0 before it shows its sheet, and a clip on game time would then
  // stand still.
  sheet.Add<ClipPlayer>("arcade"_clips, "sheet").clock = Clock::Real;
  sheet.SetActive(false);
  return panel;
}

// Called for both sheets with the same loader. GetOrAdd gives the second call the ManagerMiniGame
// that the first one added, so both exit buttons share it.
void BuildWaysOut(SceneObject& row, LevelLoader& loader) {
  kit::RoundButton(row, "ButtonMenu", ui::Centre().Sized(124, 124), kit::Glyph::List)
      .OnPress(loader, &LevelLoader::LoadLevel);
  kit::RoundButton(row, "ButtonExit", ui::Centre().Sized(124, 124), kit::Glyph::Home,
                   kit::Tone::Red)
      .OnPress(loader.Object().GetOrAdd<ManagerMiniGame>(), &ManagerMiniGame::ExitMiniGame);
}

void BuildPause(SceneObject& view, ArcadeGame& game, LevelLoader& loader) {
  SceneObject& panel = BuildSheet(view, "Pause", {820, 520}, ScriptLocalization::Paused);
  // The parent is the sheet, which holds the dimmed background as well as the panel, so both are
  // switched together.
  game.pauseCanvas = panel.Parent();
  Localize(kit::GreenButton(panel, "ButtonResume", ui::Top(0, -175).Sized(480, 124)),
           ScriptLocalization::Continue)
      .WithIcon(kit::Glyph::Play)
      .OnPress(game, &ArcadeGame::Unpause);
  SceneObject& row = kit::Row(panel, "Buttons", ui::Bottom(0, 135), 36);
  kit::RoundButton(row, "ButtonRestart", ui::Centre().Sized(124, 124), kit::Glyph::Replay)
      .OnPress(loader, &LevelLoader::RestartLevel);
  // The view is the host because the row lies in a sheet that is still switched off, and the saved
  // sound setting must apply from the start of the scene.
  BuildSoundSwitch(view, row, ui::Centre().Sized(124, 124));
  BuildWaysOut(row, loader);
}

// The two figures stand 424 apart, at -212 and 212, and are 400 wide, which leaves a gap of 24. A
// wider card needs a new x in BuildResult() too.
Text& BuildFigure(SceneObject& panel, std::string name, float x, Sprite icon, Term caption) {
  SceneObject& card = kit::Card(panel, std::move(name), ui::Top(x, -235).Sized(400, 230));
  kit::Picture(card, "Icon", ui::Left(85, -30).Sized(120, 120), icon);
  Localize(kit::Label(card, "Caption", ui::TopBand(-48, 60, 20), {}, kit::kHeadingText.Sized(42)),
           caption);
  return kit::Label(card, "Value", ui::Inset(150, 80, 20, 24), {},
                    kit::kTitleText.Sized(80).Colored(kit::kGold));
}

void BuildResult(SceneObject& view, ArcadeGame& game, LevelLoader& loader) {
  SceneObject& panel = BuildSheet(view, "GameOver", {960, 770}, Term{"arcade_game_over"});
  game.gameOverCanvas = panel.Parent();
  // ShowResult() fills the two texts, and PayOnce() awards the gems through the popup, so all
  // three must be set before a game can end.
  game.kepLevelComplete = {
      .textScore =
          BuildFigure(panel, "Score", -212, "icons/Score"_sprite, ScriptLocalization::Score),
      .textBest = BuildFigure(panel, "Best", 212, "icons/Cup"_sprite, ScriptLocalization::Best),
      .popupRewardGems = BuildPopupRewardGems(panel, ui::Bottom(0, 315))};
  SceneObject& row = kit::Row(panel, "Buttons", ui::Bottom(0, 130), 36);
  Localize(kit::GreenButton(row, "ButtonRestart", ui::Centre().Sized(460, 124)),
           Term{"arcade_play_again"})
      .WithIcon(kit::Glyph::Replay)
      .OnPress(loader, &LevelLoader::RestartLevel);
  BuildWaysOut(row, loader);
}

}  // namespace

void BuildGameView(SceneObject& canvas, ArcadeGame& game, std::string_view menuScene) {
  SceneObject& view = canvas.AddChild("Arcade", ui::Fill());
  // Added ahead of the sheets, whose buttons bind to it. The loader keeps only a view of the
  // scene's name, so the characters behind menuScene must outlive it.
  auto& loader = view.Add<LevelLoader>(menuScene);
  // The same menu is reached in two ways: by key through ArcadeGame::MainMenu(), and by button
  // through the loader.
  game.mainMenuLevelName = menuScene;
  BuildHud(view, game);
  BuildPause(view, game, loader);
  BuildResult(view, game, loader);
}

Text& BuildBanner(SceneObject& parent, std::string name) {
  SceneObject& banner = parent.AddChild(std::move(name), ui::Centre(0, 200));
  Text& text = kit::Label(banner, "Text", ui::Centre().Sized(1400, 200), {},
                          kit::kTitleText.Sized(132).Colored(kit::kGold));
  banner.Add<ClipPlayer>("arcade"_clips).Play("banner-hidden");
  return text;
}

// Each switch keeps its own on or off state but sets the one shared mute, so two in a scene could
// disagree.
void BuildSoundSwitch(SceneObject& host, SceneObject& parent, const Placement& place) {
  auto& soundSwitch = host.Add<SoundSwitch>();
  // The button's icon is handed to the switch, which fades it while the sound is off.
  soundSwitch.icon = kit::RoundButton(parent, "ButtonSound", place, kit::Glyph::Sound)
                         .OnPress(soundSwitch, &SoundSwitch::ToggleSound)
                         .icon;
}

}  // namespace mirt::arcade
