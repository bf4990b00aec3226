/*
 * Puts brief words and the goal preview over the canvas, each as an object that arranges its own
 * removal. The praise, no-matches and complete words go through AddFleeting, which sets their
 * entrance, stay and exit in one place. The pre-play screen follows its clip instead: an event in
 * the clip hands control back through the action, and the clip's end destroys the screen. The tap
 * notice waits for the menu-complete event.
 */
#include "match3/hud/banners.h"

#include "core/audio/sound.h"
#include "core/fx/triple_speed_animation.h"
#include "core/localization/localization.h"
#include "core/resources/effects.h"
#include "core/ui/placing.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "match3/hud/target_gui.h"
#include "match3/menus/frame.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

// Sets both how long the complete word stays and the timing of the tap notice, so the two change
// together.
constexpr float kCompleteSeconds = 1.4f;

// The word is kept as a term and turned into text when it is shown, so the table can be a
// compile-time constant.
struct Praise {
  Term word;
  Color color;
  Color outline;
};

constexpr Praise kGratzWords[] = {
    {{"match3_praise_1"}, Color::Rgb(0xfff07a), Color::Rgb(0xb4480b)},
    {{"match3_praise_2"}, Color::Rgb(0xb8fbff), Color::Rgb(0x0d55b8)},
    {{"match3_praise_3"}, Color::Rgb(0xffd6f4), Color::Rgb(0xa3188a)},
    {{"match3_praise_4"}, Color::Rgb(0xe2ff9a), Color::Rgb(0x1c7a24)},
};

// An object in the middle of the screen that springs up, stays that long and fades away.
SceneObject& AddFleeting(std::string name, float seconds) {
  constexpr float kLeaveSeconds = 0.3f;
  SceneObject& object = UtilsMirt::ParentOrCanvas().AddChild(std::move(name), ui::Centre(0, 40));
  object.SetScale(0);
  // The entrance takes 0.7 seconds. A shorter stay would let the leaving tween start while this
  // one still drives the same scale.
  tween::Scale(object, 1, 0.7f).Curve(Ease::OutElastic);
  tween::Scale(object, 1.25f, kLeaveSeconds).Delay(seconds).Curve(Ease::InQuad);
  // The group fades all that hangs under the object, and the end of the fade destroys it, so
  // callers must not keep the reference. A stay of 0.9 seconds makes a life of 1.2.
  tween::Fade(object.Add<ui::Group>(), 0, kLeaveSeconds)
      .Delay(seconds)
      .Then(object, &SceneObject::Destroy);
  return object;
}

SceneObject& ShowRibbon(std::string name, std::string text, float seconds) {
  SceneObject& banner = AddFleeting(std::move(name), seconds);
  kit::Picture(banner, "Ribbon", ui::Centre(), "match3ui/Banner"_sprite);
  kit::Label(banner, "Text", ui::Centre(0, 8).Sized(660, 120), std::move(text),
             {.size = 76, .outline = 8, .outlineColor = Color::Rgb(0x7c1450), .wraps = false});
  return banner;
}

void AddGoalBand(SceneObject& parent) {
  SceneObject& band = parent.AddChild("Band", ui::Centre().Sized(1180, 380));
  SceneObject& panel = kit::Panel(band, "Panel", ui::Fill());
  kit::Label(panel, "Description", ui::Inset(330, 36, 50, 250), TargetDescription(),
             kit::kHeadingText);
  SceneObject& tray = kit::Inset(panel, "Tray", ui::Inset(340, 136, 60, 52));
  AddTargetGroup(tray, ui::Fill(10), TargetUse::Preview);
  AddGoldRays(band, ui::Left(185).Sized(330, 330));
  SceneObject& walker = band.AddChild("Walker", ui::BottomLeft(185, 90));
  walker.SetScale(1.55f);
  walker.Add<Rig>("match3/Walker"_rig, "cheer");
}

}  // namespace

void ShowPrePlay(Action onFinished) {
  PlaySound(acSound_TransitionSoft);
  const BuildScope scope;
  SceneObject& root = UtilsMirt::ParentOrCanvas().AddChild("PrePlay", ui::Fill());
  root.Add<ui::Image>(kit::kDeepSea);
  AddGoalBand(root);

  auto& clips = root.Add<ClipPlayer>("match3/pre_play"_clips, "banner");
  auto& hurry = root.Add<TripleSpeedAnimation>(clips);
  // The action runs on the clip's event and not in onComplete, which just clears the screen away.
  // It is moved into the handler, so onFinished is spent after this line.
  clips.onEvent.Connect(hurry, [&hurry, bandLeft = std::move(onFinished)](std::string_view) {
    // Play begins while the dim is still fading, and that must not swallow the first move.
    hurry.Remove();
    bandLeft();
  });
  clips.onComplete.Connect(root, [&root](std::string_view) { root.Destroy(); });
}

void ShowGratzWord() {
  const Praise& praise = DecorationRandom().Pick(kGratzWords);
  SceneObject& word = AddFleeting("gratzWord", 0.9f);
  word.SetRotation(DecorationRandom().Float(-7, 7));
  word.AddChild("Burst", ui::Centre()).Add<Particles>(ManagerResource::vfxStarBurst);
  kit::Label(word, "Text", ui::Centre().Sized(1100, 220), "<wave>" + praise.word() + "</wave>",
             {.size = 136,
              .color = praise.color,
              .outline = 13,
              .outlineColor = praise.outline,
              .wraps = false});
}

void ShowNoMoreMatches() { ShowRibbon("NoMoreMatches", Translate("match3_no_matches"), 1.1f); }

void ShowCompleteWord() {
  PlaySound(acSound_LevelPreComplete);
  SceneObject& banner = ShowRibbon("CompleteWord", Translate("match3_complete"), kCompleteSeconds);
  // Hung under the banner, so it goes with it after 1.4 seconds of stay and 0.3 of fading.
  SceneObject& confetti = banner.AddChild("Confetti", ui::Centre());
  confetti.Add<Particles>(ManagerResource::vfxConfettiBlastRainbow);
}

void ShowTapToSkip() {
  SceneObject& notice = UtilsMirt::ParentOrCanvas().AddChild("Taptoskip", ui::Bottom(0, 70));
  kit::Pill(notice, "Text", ui::Centre().Sized(560, 76), Translate("match3_tap_to_skip"),
            kit::Tone::Orange);
  PopIn(notice, kCompleteSeconds);
  // The notice has no timer for leaving. This event is what removes it, so a finale has to raise
  // it even when it is cut short.
  LevelManager::OnMenuComplete.Connect(notice, &SceneObject::Destroy);
}

}  // namespace mirt::match3
