/*
 * Lays out the pause screen: title, level name, volume settings and the two buttons, which call
 * QuitGame and ResumeGame. It is built once and left switched off, and the level's name stays
 * empty until Init is called.
 */
#include "core/localization/terms.h"
#include "core/state/cs_screen.h"
#include "kit/kit.h"
#include "screens/hud/ornaments.h"
#include "screens/hud/stage_pause.h"
#include "screens/settings/settings_sound_music.h"

namespace mirt {

StagePause& BuildStagePause(SceneObject& parent) {
  SceneObject& root = parent.AddChild("StagePause", ui::Fill());
  // Switched off before the component is added, because StagePause::OnEnable uses `goPanel`, which
  // is set only further down.
  root.SetActive(false);
  auto& pause = root.Add<StagePause>();
  // The dim is given its final opacity at once, so only the panel is animated on opening.
  AddDim(root).alpha = CS::ALPHA_BG_POPUP;

  SceneObject& panel = kit::Panel(root, "Panel", ui::Centre(0, -10).Sized(940, 700));
  pause.goPanel = panel;
  pause.textMain = kit::Title(panel, ScriptLocalization::Paused());
  pause.textTitle =
      kit::Label(panel, "LevelName", ui::TopBand(-138, 80, 70), {}, kit::kHeadingText);
  BuildSettingsSoundMusic(kit::Inset(panel, "Volumes", ui::Centre(0, 10).Sized(780, 270)), {});

  kit::RedButton(panel, "ButtonQuit", ui::Bottom(-225, 122).Sized(330, 120),
                 ScriptLocalization::Quit())
      .WithIcon(kit::Glyph::Home)
      .OnPress(pause, &StagePause::QuitGame);
  kit::GreenButton(panel, "ButtonResume", ui::Bottom(180, 122).Sized(420, 120),
                   ScriptLocalization::Continue())
      .WithIcon(kit::Glyph::Play)
      .OnPress(pause, &StagePause::ResumeGame)
      .OnBackKey();
  return pause;
}

}  // namespace mirt
