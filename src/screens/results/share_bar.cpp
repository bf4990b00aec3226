/*
 * Runs the share buttons. `Reveal` slides the main button in, and `Unfold` then spreads the
 * composers' buttons to their places. A press on either kind records an analytics event, takes a
 * new screenshot and hands it on with the text; the callback sets the mission's status. `texts`
 * has to be filled before the first press.
 */
#include "screens/results/share_bar.h"

#include "core/audio/sound.h"
#include "core/daily/missions.h"
#include "core/services/analytics.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "engine/window/capture.h"
#include "platform/platform.h"
#include "platform/sharing.h"

namespace mirt {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 260;

std::string Screenshot() {
  const std::optional<Bitmap> picture = CaptureScreen();
  // A failed capture gives an empty string, and the text is still handed on.
  return picture ? EncodePng(*picture) : std::string();
}

void FulfilMission() {
  UtilsMirt::SetStatusMission(E_MissionId::ShareGameResultOfAnyModeOnSocial,
                              CS::MISSION_STATUS_CLAIM);
}

}  // namespace

void ShareBar::Reveal() {
  Object().SetActive(true);
  goButtonShare->SetLocalPosition({kSlideDistance, 0});
  tween::MoveLocalX(*goButtonShare, 0, kSlideSeconds).Then(*this, &ShareBar::Unfold);
}

void ShareBar::Unfold() {
  cgButtonsShare->Object().SetActive(true);
  tween::Fade(*cgButtonsShare, 1, 0.2f);
  for (SceneObject* button : cgButtonsShare->Object().Children()) {
    // The position from the layout is the target, so it is read before the button moves to the
    // centre. A second call during the flight would take a halfway point for home.
    const Vec2 home = button->LocalPosition();
    button->SetLocalPosition({});
    tween::MoveLocal(*button, home, kSlideSeconds);
  }
}

void ShareBar::ActionButtonShare() {
  PlayClick();
  UtilsMirt::Analytic(texts.analyticEvent, "share");
  platform::Services().GetSharing().Share({.text = texts.sheet, .png = Screenshot()},
                                          [](platform::ShareResult) { FulfilMission(); });
}

void ShareBar::ActionButtonComposer(const Composer& composer) {
  PlayClick();
  UtilsMirt::Analytic(texts.analyticEvent, composer.analyticValue);
  Compose(composer, texts.composer, Screenshot(), FulfilMission);
}

}  // namespace mirt
