/*
 * Builds the menu shown before an arcade game, with its rules, keys and best score. Menu is a
 * LevelLoader whose target is the game's scene, so the loader that leads back to the menu during
 * play leads into the game here. The button and the confirm key both end in ActionButtonPlay().
 */
#include "arcade/menu.h"

#include "arcade/arcade_game.h"
#include "arcade/controls.h"
#include "arcade/game_view.h"
#include "arcade/level_loader.h"
#include "core/audio/sound.h"
#include "core/localization/localize.h"
#include "core/scenes/manager_mini_game.h"
#include "engine/animation/clip_player.h"
#include "kit/kit.h"

namespace mirt::arcade {
namespace {

class Menu : public LevelLoader {
 public:
  using LevelLoader::LevelLoader;

 private:
  void OnStart() override { PlayMusic(acMusic_Minigame); }
  void OnFrame() override {
    // Key and button share one loader, so pressing both still starts a single load.
    if (WasConfirmPressed()) ActionButtonPlay();
  }
};

}  // namespace

void BuildMenu(SceneObject& canvas, const MenuContent& content) {
  SceneObject& view = canvas.AddChild("ArcadeMenu", ui::Fill());
  // The loader keeps a view of this name, not a copy, so its characters must outlive the menu.
  auto& menu = view.Add<Menu>(content.gameScene);
  menu.soundLoad = content.soundLoad;

  SceneObject& panel = kit::Panel(view, "Panel", ui::Centre(0, 50).Sized(1060, 560));
  Localize(kit::Title(panel), content.title);
  kit::Picture(panel, "Emblem", ui::TopLeft(205, -235).Sized(270, 270), content.emblem);
  // Looked up by the game's scene name, which must be the name the game itself runs under, since
  // ArcadeGame builds its key from SceneName(). It is read once, while the menu is built.
  kit::Counter(panel, "Best", ui::BottomLeft(220, 115).Sized(250, 72), "icons/Cup"_sprite)
      .SetText(std::to_string(StoredHighScore(content.gameScene)));
  Localize(kit::Label(panel, "Rules", ui::Inset(380, 95, 60, 200)), content.rules);
  SceneObject& keys = kit::Inset(panel, "Keys", ui::BottomRight(-370, 122).Sized(620, 132));
  Localize(kit::Label(keys, "Text", ui::Inset(20, 8, 20, 8), {}, kit::kSmallText), content.keys);

  Localize(kit::GreenButton(view, "ButtonPlay", ui::Centre(0, -340).Sized(580, 136)),
           Term{"arcade_start"})
      .OnPress(menu, &Menu::ActionButtonPlay);
  kit::BackButton(view).OnPress(view.Add<ManagerMiniGame>(), &ManagerMiniGame::ExitMiniGame);
  // The view can be host and parent at once, as nothing here switches it off.
  BuildSoundSwitch(view, view, ui::TopRight(-84, -84));
  view.Add<ClipPlayer>("arcade"_clips, "menu");
}

}  // namespace mirt::arcade
