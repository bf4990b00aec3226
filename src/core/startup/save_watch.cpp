/*
 * Shows and hides the banner as the platform reports that saving fails or works again, and words
 * the news about a save file found damaged at launch. The banner starts hidden; a failure opens
 * it, and a recovery changes its text and closes it a little later.
 */
#include "core/startup/save_watch.h"

#include "core/localization/localization.h"
#include "core/state/gb.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "platform/platform.h"

namespace mirt {
namespace {

constexpr float kRecoverySeconds = 3;

}  // namespace

void SaveWatch::OnCreate() {
  banner->SetActive(false);
  platform::Services().onSaveFailed.Connect(*this, &SaveWatch::ShowFailure);
  platform::Services().onSaveRecovered.Connect(*this, [this] { StartRoutine(ShowRecovery()); });
}

void SaveWatch::ShowFailure(const std::string& /*reason*/) {
  // A recovery may still be counting down; left running, it would hide this new warning when its 3
  // seconds are over.
  StopRoutines();
  textNews->SetText(Translate("save_failing"));
  iconWarning->SetActive(true);
  banner->SetActive(true);
}

Routine SaveWatch::ShowRecovery() {
  textNews->SetText(Translate("save_recovered"));
  iconWarning->SetActive(false);
  co_await RealSeconds(kRecoverySeconds);
  banner->SetActive(false);
}

std::string DescribeSaveDamage() {
  switch (platform::Services().GetSaveHealth()) {
    case platform::StoreHealth::Sound:
      return {};
    case platform::StoreHealth::Restored:
      return Translate("save_restored");
    case platform::StoreHealth::Lost:
      // `GB.is1stLaunch` is settled by `LoadProfile`. If it is false although the file was lost,
      // the profile came from the cloud.
      return Translate(GB.is1stLaunch ? "save_lost" : "save_from_cloud");
  }
}

}  // namespace mirt
