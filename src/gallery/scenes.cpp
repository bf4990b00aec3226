/*
 * Puts together the gallery's two scenes on a common stage. The menu scene shows the booth behind
 * the menu, with `Parade` sliding the ducks. The game scene gives the same booth to a
 * `DovGameController`, along with a sound source, a crosshair and the controls. Presses on the
 * open booth go through `ShootControl` to the controller, which does the rest.
 */
#include "gallery/scenes.h"

#include "arcade/game_view.h"
#include "arcade/menu.h"
#include "core/localization/localize.h"
#include "core/scenes/stage.h"
#include "core/state/cs_scenes.h"
#include "engine/audio/audio_source.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_view.h"
#include "gallery/booth_view.h"
#include "gallery/game_controller.h"
#include "gallery/levels.h"
#include "gallery/target.h"
#include "kit/kit.h"

namespace mirt::Pelltoss {
namespace {

// Shoots as the finger comes down: a button would wait for it to lift.
class ShootControl : public Component, public PointerReceiver {
 public:
  explicit ShootControl(DovGameController& game) : game_(game) {}

  void OnPointerDown(const PointerEvent& event) override {
    // The event is in screen pixels, while the controller aims in world units.
    game_->ShootAt(Camera::Main()->ScreenToWorld(event.position));
  }

 private:
  Handle<DovGameController> game_;
};

// Keeps the ducks going round behind the menu.
class Parade : public Component {
 public:
  std::vector<Handle<DovTarget>> ducks;

 private:
  void OnFrame() override {
    // Uses the slowest speed, that of the first level. Nothing here hides the ducks, so they stay
    // standing as they were built.
    for (DovTarget* duck : ducks) duck->Slide(levels[0].movingSpeed * FrameSeconds());
  }
};

void BuildControls(DovGameController& game) {
  SceneObject& hud = *game.gameCanvas;
  // Fills the whole canvas to catch presses anywhere on the booth.
  SceneObject& surface = hud.AddChild("ShootControl", ui::Fill());
  surface.Add<ShootControl>(game);
  // Goes first among its siblings, beneath the rest of the HUD, so that the buttons get their own
  // presses. The canvas may already have children, so the order of creation would not do.
  surface.SetSiblingIndex(0);

  game.timeText =
      kit::Counter(hud, "Time", ui::TopRight(-300, -70).Sized(200, 72), "icons/Clock"_sprite);
  game.ammoBar = kit::Row(hud, "AmmoBar", ui::Bottom(0, 52), 8);
  // Builds slots for the largest magazine of any level at once; `UpdateAmmo` then switches them on
  // and off. It finds them by position: slot i is child i of the bar, and the cork is the slot's
  // first child. Anything else added to the bar would be taken for a slot.
  for (int i = 0; i < kLargestMagazine; ++i) {
    ui::Image& slot = kit::Picture(*game.ammoBar, "Empty", {}, "gallery/CorkSlot"_sprite);
    kit::Picture(slot.Object(), "Cork", ui::Fill(), "gallery/Cork"_sprite);
  }
  Localize(kit::OrangeButton(hud, "ButtonReload", ui::BottomRight(-230, 70).Sized(400, 112)),
           Term{"gallery_reload"})
      .WithIcon(kit::Glyph::Replay)
      .OnPress(game, &DovGameController::Reload);
}

}  // namespace

void BuildMenuScene(SceneObject& root) {
  const Stage stage = BuildStage(root);
  // `BuildBooth` hands over the handles, and the parade moves those same ducks.
  root.AddChild("Parade").Add<Parade>().ducks = BuildBooth(root, stage.camera);
  arcade::BuildMenu(stage.canvas, {.gameScene = kGameScene,
                                   .emblem = "menu/ModeGallery"_sprite,
                                   .title = {"gallery_title"},
                                   .rules = {"gallery_rules"},
                                   .keys = {"gallery_keys"},
                                   .soundLoad = "sounds/gallery/Start"_sound});
}

void BuildGameScene(SceneObject& root) {
  const Stage stage = BuildStage(root);
  auto& game = root.AddChild("GameController").Add<DovGameController>();
  // Must be filled before the game starts: `OnStart` hides these ducks, and each shot makes one
  // trigger for each of them.
  game.movingTargets = BuildBooth(root, stage.camera);
  game.soundSource = root.AddChild("Sound").Add<AudioSource>();
  game.crosshair = root.AddChild("Crosshair");
  game.crosshair->Add<SpriteView>("gallery/Crosshair"_sprite, Sorting{SortingLayer::Effects, 2});

  arcade::BuildGameView(stage.canvas, game, CS::SCENE_NAME__MINI_GAME__PELLTOSS);
  // Comes after `BuildGameView`, because it builds on `game.gameCanvas`.
  BuildControls(game);
}

}  // namespace mirt::Pelltoss
