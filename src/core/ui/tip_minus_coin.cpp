/*
 * Shows a small "-5" with a coin that pops in, rests, then rises and fades away. The builder
 * leaves it transparent, its start begins the entrance and sets the delay for the exit, and the
 * end of the last fade destroys it, so no caller has to clean it up.
 */
#include "core/ui/tip_minus_coin.h"

#include "core/utils/delay.h"
#include "engine/animation/tween.h"
#include "kit/kit.h"

namespace mirt {
namespace {

constexpr float kFadeInSeconds = 0.13f;
constexpr float kEnterSeconds = 0.3f;
constexpr float kEnterRise = 40;
constexpr float kScale = 0.85f;
constexpr float kStaySeconds = 1;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kLeaveRise = 90;

}  // namespace

void TipMinusCoin::OnStart() {
  // This replaces whatever scale the tip was created with; it grows from 0 to `kScale`.
  Object().SetScale(0);
  tween::Fade(*cgParent, 1, kFadeInSeconds);
  Rise(kEnterRise, kEnterSeconds, Ease::OutSine);
  tween::Scale(Object(), kScale, kEnterSeconds).Curve(Ease::OutBack);
  // The wait counts from the start and includes the 0.3 seconds of the entrance, so the tip rests
  // for about 0.7.
  DoDelay(*this, kStaySeconds, &TipMinusCoin::Leave);
}

void TipMinusCoin::Rise(float pixels, float seconds, Ease ease) {
  // The target is taken from the position at the call. A tip placed at 100 rises to 140, and its
  // exit then goes on from there to 230.
  tween::MoveLocalY(Object(), Object().LocalPosition().y + pixels, seconds).Curve(ease);
}

void TipMinusCoin::Leave() {
  Rise(kLeaveRise, kLeaveSeconds, Ease::InSine);
  tween::Fade(*cgParent, 0, kLeaveSeconds).Then(Object(), &SceneObject::Destroy);
}

TipMinusCoin& BuildTipMinusCoin(SceneObject& parent) {
  SceneObject& root = parent.AddChild("TipMinusCoin", ui::Centre().Sized(160, 80));
  auto& tip = root.Add<TipMinusCoin>();
  tip.cgParent = root.Add<ui::Group>();
  tip.cgParent->alpha = 0;
  kit::Label(root, "Text", ui::Centre(-38, 0), "-5", kit::kNumberText.Sized(56));
  kit::Picture(root, "Coin", ui::Centre(40, 0).Sized(92, 92), "items/Coin2"_sprite);
  return tip;
}

}  // namespace mirt
