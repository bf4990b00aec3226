/*
 * Makes short-lived sights over the board: particles, copied pictures, numbers, lightning and
 * camera jolts. Apart from trails, their objects start in one helper that hangs them under
 * LevelManager::THIS->FieldsParent, so the level manager must be there before a call. Pictures and
 * numbers run several tweens side by side and are destroyed when a chosen one ends, while the
 * camera moves are timers held by the level manager.
 */
#include "match3/look/effects.h"

#include <string>

#include "core/audio/sound.h"
#include "core/fx/camera_fx.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/lightning_bolt.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "kit/style.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

constexpr float kPopSeconds = 0.22f;
constexpr float kDebrisSeconds = 0.7f;
constexpr float kScoreSeconds = 0.3f;
constexpr float kPlusFiveSeconds = 1;
constexpr float kZoomSeconds = 0.2f;
constexpr float kStripeZoomDelay = 0.15f;
constexpr float kStripeZoom = 0.1f;

SceneObject& MakeObject(std::string name, Vec2 position) {
  SceneObject& object = LevelManager::THIS->FieldsParent->AddChild(std::move(name));
  object.SetPosition(position);
  return object;
}

// Pass the tween that ends last, because the object goes as soon as this one is done.
void DestroyAfter(Tween tween, SceneObject& object) { tween.Then(object, &SceneObject::Destroy); }

// Pops up, stands for `seconds`, and fades as it rises.
void ShowNumber(std::string words, Vec2 position, Color fill, float size, float seconds) {
  SceneObject& object = MakeObject("PopupScore", position);
  Text& text = object.Add<Text>(std::move(words), kit::kNumberText.Sized(size).Colored(fill));
  text.sorting = Above(kFlyerSorting);
  object.SetScale(0.4f);
  tween::Scale(object, 1, 0.15f).Curve(Ease::OutBack);
  // The rise ends together with the delayed fade: a score with 0.3 seconds is gone after 0.5.
  // InQuad keeps most of the rise for the end.
  tween::MoveY(object, position.y + 0.45f, seconds + 0.2f).Curve(Ease::InQuad);
  DestroyAfter(tween::Fade(text, 0, 0.2f).Delay(seconds), object);
}

}  // namespace

// The particles destroy the object when they are done, so the returned reference is for setting up
// at once, such as a rotation, and not for keeping.
SceneObject& ShowEffect(EffectName effect, Vec2 position, Color tint, Sorting sorting) {
  SceneObject& object = MakeObject("Effect", position);
  const ParticlesOptions options{.sorting = sorting, .destroysObject = true};
  object.Add<Particles>(effect, options).color = tint;
  return object;
}

SpriteView& MakeCopy(Sprite picture, Vec2 position, Sorting sorting) {
  return MakeObject("Copy", position).Add<SpriteView>(picture, sorting);
}

void AddTrail(SceneObject& object, EffectName trail, Sorting sorting) {
  object.AddChild("Trail").Add<Particles>(trail, ParticlesOptions{.sorting = Above(sorting, -1)});
}

void ShowPop(Sprite picture, Vec2 position) {
  SceneObject& object = MakeCopy(picture, position, Above(kEffectSorting, -1)).Object();
  object.SetScale(1.15f);
  // InBack first runs a little backwards, which swells the picture past 1.15 before it shrinks.
  DestroyAfter(tween::Scale(object, 0, kPopSeconds).Curve(Ease::InBack), object);
}

void ShowDebris(Sprite picture, Vec2 position) {
  SpriteView& view = MakeCopy(picture, position, Above(kEffectSorting, -1));
  SceneObject& object = view.Object();
  // One random number drives both drift and spin, so they agree: 0.5 moves the picture 0.3 to the
  // right and turns it by -45 degrees.
  const float aside = DecorationRandom().Float(-1, 1);
  tween::MoveX(object, position.x + aside * 0.6f, kDebrisSeconds);
  // InBack lifts the picture slightly before it drops by 2.5.
  tween::MoveY(object, position.y - 2.5f, kDebrisSeconds).Curve(Ease::InBack);
  tween::Rotate(object, aside * -90, kDebrisSeconds);
  tween::Scale(object, 0.6f, kDebrisSeconds);
  DestroyAfter(tween::Fade(view, 0, kDebrisSeconds).Curve(Ease::InQuad), object);
}

void ShowPopupScore(int value, Vec2 position, int color) {
  ShowNumber(std::to_string(value), position, Lerp(TintOf(color), kWhite, 0.5f), 42, kScoreSeconds);
}

void ShowPlusFive(Vec2 position) { ShowNumber("+5", position, kit::kGold, 72, kPlusFiveSeconds); }

void StripedShow(Vec2 position, bool isHorizontal, int color) {
  ShowEffect("match3/Stripe"_effect, position, Lerp(TintOf(color), kWhite, 0.6f))
      .SetRotation(isHorizontal ? 0 : 90);
  // The level manager holds the timer, so the zoom does not hang on the stripe's object.
  tween::After(*LevelManager::THIS, kStripeZoomDelay,
               [] { UtilsMirt::CameraZoom(nullptr, true, kStripeZoom, kZoomSeconds); });
}

void CreateLightning(SceneObject& from, SceneObject& to, int color, float seconds) {
  PlaySound(acSound_Match3_Electric);
  SceneObject& object = MakeObject("Lightning", from.Position());
  LightningBolt& bolt = object.Add<LightningBolt>();
  bolt.sorting = kEffectSorting;
  bolt.width = 5;
  bolt.forks = 1;
  // For kAnyColor there is no tint to take, and the bolt keeps its default glow.
  if (color != kAnyColor) bolt.glow = TintOf(color);
  bolt.Strike(from, to, seconds);
  ShowEffect("match3/ColorBombHit"_effect, to.Position());
  tween::After(bolt, seconds, [&bolt] { bolt.Object().Destroy(); });
}

void JoltCamera(float delay, int shake, float zoom) {
  tween::After(*LevelManager::THIS, delay, [shake, zoom] {
    UtilsMirt::CameraShake(shake);
    UtilsMirt::CameraZoom(nullptr, true, zoom, kZoomSeconds);
  });
}

Vec2 WorldPositionOf(const SceneObject& widget) {
  const Rect* rect = widget.FindRect();
  const Vec2 centre = rect ? rect->WorldBox().Centre() : widget.Position();
  const Canvas* canvas = widget.GetAbove<Canvas>();
  const bool isInPixels = canvas && canvas->GetMode() == Canvas::Mode::Overlay;
  // An overlay canvas places its widgets in screen pixels, which the level's camera turns into
  // world units. Under another canvas, or none, the centre is taken to be in the world already.
  return isInPixels ? LevelManager::THIS->camera->ScreenToWorld(centre) : centre;
}

}  // namespace mirt::match3
