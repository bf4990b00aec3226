/*
 * Builds the splash scene from code: backdrop, swimming fish, ambience, title, loading text, a
 * panel for the fact and a version label. The objects that Splash works with later are handed to
 * it as handles while they are made. The scene moves on through a signal: IniterOnce reports that
 * the profile is loaded, and Splash::ShowSceneMainMenu answers. The fish need no control from
 * Splash, since each one carries its own Passing component.
 */
#include "core/fx/ambience.h"
#include "core/localization/localize.h"
#include "core/scenes/stage.h"
#include "core/startup/initer_once.h"
#include "core/startup/save_watch.h"
#include "core/startup/splash.h"
#include "engine/animation/rig.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "kit/kit.h"

namespace mirt {
namespace {

struct Swimmer {
  RigName rig;
  Vec2 start;
  float scale;
  float speed;  // Canvas pixels a second, to the right.
};

// Positions count from the canvas centre. A negative speed swims left, as for the Carnivore at x
// 820.
constexpr Swimmer kSwimmers[] = {
    {"fish/Guppy"_rig, {-780, 330}, 0.42f, 70}, {"fish/Guppy"_rig, {-900, 250}, 0.34f, 74},
    {"fish/Guppy"_rig, {-700, 200}, 0.3f, 66},  {"fish/Carnivore"_rig, {820, 300}, 0.55f, -60},
    {"fish/Guppy"_rig, {640, -120}, 0.6f, -95}, {"fish/Mom"_rig, {-820, -90}, 0.7f, 80},
};

// Swims across the canvas, again and again.
class Passing : public Component {
 public:
  explicit Passing(float speed) : speed_(speed) {}

  void OnFrame() override {
    // The extra width is shared by both sides, so a fish turns over 250 pixels beyond either edge.
    constexpr float kOutOfSight = 500;
    const Vec2 at = Object().LocalPosition();
    // std::remainder gives a result centred on zero, so one line wraps both directions. On a
    // canvas 1920 wide the period is 2420: a fish that passes 1210 comes back near -1210, and the
    // reverse.
    const float x = std::remainder(at.x + speed_ * FrameSeconds(), CanvasSize().x + kOutOfSight);
    Object().SetLocalPosition({x, at.y});
  }

 private:
  float speed_;
};

void AddSwimmers(SceneObject& canvas) {
  SceneObject& shoal = canvas.AddChild("Shoal", ui::Centre());
  for (const auto& [rig, start, scale, speed] : kSwimmers) {
    SceneObject& fish = shoal.AddChild("Swimmer");
    fish.SetLocalPosition(start);
    // The negative x scale mirrors the rig for a swimmer that goes right.
    fish.SetScale({speed > 0 ? -scale : scale, scale});
    // Smaller fish beat faster: scale 0.3 plays at 1.1, scale 0.7 at 0.7.
    fish.Add<Rig>(rig, "swim").timeScale = 1.4f - scale;
    fish.Add<Passing>(speed);
  }
}

// Returns the inner object, which sits at the centre of TitlePlace, so moving or scaling it stays
// relative to the place 130 above the canvas centre.
SceneObject& AddTitle(SceneObject& canvas) {
  SceneObject& title =
      canvas.AddChild("TitlePlace", ui::Centre(0, 130)).AddChild("Title", ui::Centre());
  kit::Picture(title, "LogoMirt", ui::Centre(0, 140).Sized(960, 312), "title/LogoMirt"_sprite);
  kit::Picture(title, "LogoBrask", ui::Centre(0, -130).Sized(960, 312), "title/LogoBrask"_sprite);
  return title;
}

}  // namespace

void BuildSplashScene(SceneObject& root) {
  SceneObject& canvas = BuildStage(root).canvas;
  auto& splash = canvas.Add<Splash>();
  kit::StillBackdrop(canvas, "title/Backdrop"_sprite);
  AddSwimmers(canvas);
  BuildAmbience(canvas);
  splash.goTitle = AddTitle(canvas);
  splash.textLoading =
      Localize(kit::Label(canvas, "TextLoading", ui::Centre(0, -170), {}, kit::kTitleText),
               Term{"splash_loading"});

  SceneObject& fact = kit::Glass(canvas, "Fact", ui::Bottom(0, 140).Sized(1400, 190));
  Localize(kit::Label(fact, "Heading", ui::TopBand(-42, 52, 40), {},
                      kit::kPictureText.Colored(kit::kGold)),
           Term{"splash_did_you_know"});
  splash.textFact = kit::Label(fact, "TextFact", ui::Inset(40, 68, 40, 14), {}, kit::kPictureText);
  splash.textVersion = kit::Label(canvas, "TextVersion", ui::BottomRight(-120, 40).Sized(190, 44),
                                  {}, kit::kPictureText.Sized(30).Aligned(Align::Right));

  // Connected after the handles above are set, so the slot finds a complete Splash.
  root.AddChild("IniterOnce")
      .Add<IniterOnce>()
      .profileLoaded.Connect(splash, &Splash::ShowSceneMainMenu);
  BuildSaveWatch(LastingRoot());
}

}  // namespace mirt
