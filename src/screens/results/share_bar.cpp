#include "screens/results/share_bar.h"

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/daily/missions.h"
#include "core/localization/terms.h"
#include "core/services/analytics.h"
#include "core/ui/alert.h"
#include "core/ui/toast.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "engine/window/capture.h"
#include "platform/platform.h"
#include "platform/sharing.h"

namespace mirt {
namespace {

using platform::ShareResult;

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 260;
constexpr float kNoticeSeconds = 5;

std::string Screenshot() {
  const std::optional<Bitmap> picture = CaptureScreen();
  return picture ? EncodePng(*picture) : std::string();
}

void FulfilMission() {
  UtilsMirt::SetStatusMission(E_MissionId::ShareGameResultOfAnyModeOnSocial,
                              CS::MISSION_STATUS_CLAIM);
}

void ComposerClosed(ShareResult result) {
  if (result == ShareResult::Done) {
    FulfilMission();
  } else {
    UtilsMirt::ShowPopupAlert(
        {.title = "UH OH", .content = ScriptLocalization::aPlease_complete_sharing()});
  }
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
    const Vec2 home = button->LocalPosition();
    button->SetLocalPosition({});
    tween::MoveLocal(*button, home, kSlideSeconds);
  }
}

void ShareBar::ActionButtonShare() {
  PlayClick();
  UtilsMirt::Analytic(texts.analyticEvent, "share");
  platform::Services().GetSharing().Share({.text = texts.sheet, .png = Screenshot()},
                                          [](ShareResult) { FulfilMission(); });
}

void ShareBar::ActionButtonComposer(const Composer& composer) {
  PlayClick();
  UtilsMirt::Analytic(texts.analyticEvent, composer.analyticValue);
  platform::Sharing& sharing = platform::Services().GetSharing();
  if (!sharing.IsAvailable()) {
    UtilsMirt::ShowToastGameplay(
        fmt::format("{} {}.", composer.name, ScriptLocalization::zNot_available()), kNoticeSeconds);
    return;
  }
  sharing.Share({.composer = std::string(composer.name),
                 .text = composer.takesText ? texts.composer : "",
                 .png = Screenshot()},
                ComposerClosed);
}

}  // namespace mirt
