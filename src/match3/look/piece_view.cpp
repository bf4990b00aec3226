/*
 * Builds one reusable view for a piece and switches its parts as the piece changes. Build makes
 * the parts once under a body. Reset readies them for a piece and must come before a view is used
 * again, because it undoes Hide, timer, token, sorting and masking. Show stores the type, and from
 * it the idle clip is chosen when another clip ends.
 */
#include "match3/look/piece_view.h"

#include <array>
#include <string>

#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "kit/style.h"
#include "match3/look/art.h"

namespace mirt::match3 {
namespace {

constexpr TextStyle kTimerText{.size = 36, .outline = 2, .outlineColor = kWhite, .wraps = false};
constexpr Color kTimerGrey = Color::Rgb(0x494949);
constexpr float kPushSeconds = 0.4f;
constexpr Vec2 kTokenPlace{0.27f, -0.27f};

constexpr std::string_view IdleClipOf(ItemsTypes type) {
  using enum ItemsTypes;
  switch (type) {
    case MULTICOLOR:
      return "spin-fast";
    case SPIRAL:
      return "spin-slow";
    case PACKAGE:
      return "throb";
    case MARMALADE:
    case INGREDIENT:
      return "sway";
    case VERTICAL_STRIPED:
      return "stretch-tall";
    case HORIZONTAL_STRIPED:
      return "stretch-wide";
    // These two have no idle clip, and the empty name makes PlayIdle stop the player.
    case NONE:
    case TimeBomb:
      break;
  }
  return {};
}

// What shows behind the piece during a clip.
constexpr Sprite MarkerOf(std::string_view clip) {
  if (clip == "tip") return "match3/Hint"_sprite;
  return clip == "touch" ? "match3/Selection"_sprite : Sprite{};
}

}  // namespace

SceneObject& PieceView::Build(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Piece");
  PieceView& view = object.Add<PieceView>();
  SceneObject& body = object.AddChild("Body");
  view.body_ = body;
  view.glow_ = body.AddChild("Glow").Add<Particles>("match3/Glow"_effect);
  view.marker_ = body.AddChild("Marker").Add<SpriteView>();
  view.sprite_ = body.AddChild("Sprite").Add<SpriteView>();
  view.timer_ = body.AddChild("Timer").Add<Text>("", kTimerText);
  SceneObject& token = body.AddChild("PlusFive");
  token.SetLocalPosition(kTokenPlace);
  view.token_ = token.Add<SpriteView>("match3/PlusFive"_sprite);
  view.tokenLabel_ = token.AddChild("Label").Add<Text>("+5", kit::kNumberText.Sized(32));
  view.clips_ = object.Add<ClipPlayer>("match3/piece"_clips);
  view.clips_->onComplete.Connect(view, [&view](std::string_view clip) {
    // The type is read when a clip ends, so a Show in the middle of a clip leads to the new kind's
    // idle.
    if (clip != IdleClipOf(view.type_) && clip != "vanish" && clip != "charge") view.PlayIdle();
  });
  return object;
}

void PieceView::Reset(Piece piece) {
  // Old tweens go first, or they could overwrite the scale set next.
  tween::Cancel(Object());
  Object().SetScale(1);
  clips_->Stop();
  body_->SetActive(true);
  sprite_->Object().SetLocalPosition({});
  timer_->Object().SetActive(false);
  token_->Object().SetActive(false);
  glow_->Object().SetActive(piece.type == ItemsTypes::PACKAGE ||
                            piece.type == ItemsTypes::MULTICOLOR);
  SetSorting(kPieceSorting);
  SetMasked(false);
  // Must come before PlayIdle, which picks its clip by the type stored here.
  Show(piece);
  PlayIdle();
  // A random start keeps ingredients side by side from swaying in step.
  if (piece.type == ItemsTypes::INGREDIENT) clips_->Seek(DecorationRandom().Fraction());
}

void PieceView::Show(Piece piece) {
  // Only type and picture change here. The glow and the running clip stay as they are until Reset.
  type_ = piece.type;
  sprite_->SetSprite(SpriteOf(piece));
}

void PieceView::Hide() { body_->SetActive(false); }

void PieceView::Play(std::string_view clip) {
  marker_->SetSprite(MarkerOf(clip));
  clips_->Play(clip);
}

void PieceView::Push(Vec2 offset, float delay) {
  // The sine is 0 at both ends and 1 halfway, so the sprite returns to its place. OutQuad gets
  // halfway after about 0.12 of the 0.4 seconds, which makes the way out quicker than the way
  // back.
  tween::Value(
      *this, 0, 1, kPushSeconds,
      [this, offset](float t) { sprite_->Object().SetLocalPosition(offset * std::sin(t * kPi)); })
      .Curve(Ease::OutQuad)
      .Delay(delay);
}

void PieceView::PlayIdle() {
  const std::string_view clip = IdleClipOf(type_);
  marker_->SetSprite({});
  clip.empty() ? clips_->Stop() : clips_->Play(clip);
}

void PieceView::SetSorting(Sorting sorting) {
  // For a piece at order 1 this gives glow and marker 0, sprite 1, timer and token 2, and the
  // label 3.
  glow_->sorting = marker_->sorting = Above(sorting, -1);
  sprite_->sorting = sorting;
  timer_->sorting = token_->sorting = Above(sorting);
  tokenLabel_->sorting = Above(sorting, 2);
}

void PieceView::SetMasked(bool isMasked) {
  // The marker is left out and keeps its own masking.
  for (Drawable* part : std::array<Drawable*, 5>{glow_, sprite_, timer_, token_, tokenLabel_}) {
    part->masking = isMasked ? Masking::Inside : Masking::None;
  }
}

void PieceView::ShowTimer(int moves, bool isUrgent) {
  timer_->Object().SetActive(true);
  timer_->SetText(std::to_string(moves));
  timer_->SetStyle(kTimerText.Colored(isUrgent ? kit::kRed : kTimerGrey));
}

void PieceView::ShowPlusFive() { token_->Object().SetActive(true); }

}  // namespace mirt::match3
