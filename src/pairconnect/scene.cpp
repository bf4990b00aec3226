/*
 * Puts the pair game's scene together under one root: first the managers, then the links between
 * them, then the panels on the canvas. The order matters, because the panel builders are handed
 * the game, the board and the screens. Panels that are pages are registered with UIManager, while
 * the result panels and the guide are kept in Screens.
 */
#include "pairconnect/scene.h"

#include "core/fx/ambience.h"
#include "core/scenes/stage.h"
#include "kit/kit.h"
#include "pairconnect/board/game_controller.h"
#include "pairconnect/game_mgr.h"
#include "pairconnect/mission_manager.h"
#include "pairconnect/screens/game_panel.h"
#include "pairconnect/screens/lists.h"
#include "pairconnect/screens/overlays.h"
#include "pairconnect/screens/result_panels.h"
#include "pairconnect/screens/screens.h"
#include "pairconnect/screens/ui_manager.h"
#include "pairconnect/services/audio_manager.h"
#include "pairconnect/services/remote_settings.h"

namespace mirt::pairconnect {

void BuildScene(SceneObject& root) {
  SceneObject& canvas = BuildStage(root, {.canvasMode = Canvas::Mode::Camera}).canvas;

  // These stay active whichever panel shows.
  SceneObject& managers = root.AddChild("Managers");
  managers.Add<AudioManager>();
  // MissionManager and GameMgr are scene singletons. Added here, they are what Instance() finds;
  // otherwise its first call would make one on an object of its own.
  managers.Add<MissionManager>();
  auto& remote = managers.Add<GameRemoteSettings>();
  auto& pages = managers.Add<UIManager>();
  auto& game = managers.Add<GameMgr>();
  auto& board = managers.Add<GameController>();
  auto& screens = managers.Add<Screens>();
  // The game and the board need each other, so neither link can be set until both exist.
  game.gameController = board;
  game.screens = screens;
  game.hint = managers.Add<Boost>(kHint);
  game.swap = managers.Add<Boost>(kSwap);
  board.gameMgr = game;
  remote.updateVersion.Connect(pages, &UIManager::UpdateVersion);

  kit::StillBackdrop(canvas, "pairsback/Backdrop"_sprite);
  BuildAmbience(canvas, {.rays = 2});
  BuildLists(canvas, game, screens);
  // Must follow BuildLists: goPanel_Missions is not set in this function and has to hold a panel
  // before it is used.
  pages.AddPanel(Page::StartPage, screens.goPanel_Missions->Add<UIPanel>());

  screens.goPanel_Game = canvas.AddChild("PanelGame", ui::Fill());
  pages.AddPanel(Page::GamePage, BuildBoard(*screens.goPanel_Game, board).Add<UIPanel>());
  // GamePanel is put on the managers and not on the panel, so hiding the panel below does not
  // disable it and its listeners stay registered.
  screens.goPanelTop = BuildHud(canvas, *screens.goPanel_Game, game, managers.Add<GamePanel>());
  screens.goPanel_Game->SetActive(false);

  pages.AddPanel(Page::PausePage, BuildPausePanel(canvas, game));
  screens.win = BuildLevelCompletePanel(canvas, game);
  screens.loss = BuildLevelFailedPanel(canvas, game);
  screens.cgPanel_Guide = BuildGuide(canvas, screens);
}

}  // namespace mirt::pairconnect
