/*
 * Fetches a remote configuration and, if it promotes an app, shows a popup for it.
 * `StartLoadingRemoteData` must have succeeded before `Initialize` has any effect; that then uses
 * the stored picture or downloads it, and both ways lead to `ShowAtLaunch`. The configuration
 * lives in `GB.mRemoteData`, which the checks here read each time.
 */
#include "core/services/cross_promo.h"

#include "core/persistence/json.h"
#include "core/services/promo_store.h"
#include "core/services/remote_config.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "core/state/remote_data.h"
#include "engine/assets/jpeg.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "platform/web.h"

namespace mirt {
namespace {

using namespace PavikCrossPromo::SaveValues;

constexpr float kLaunchDelay = 3;
// The shift gives 8 * 1,048,576 = 8,388,608 bytes.
constexpr platform::WebLimits kImageLimits{.bytes = 8 << 20, .seconds = 30};

// Empty on success.
std::string StoreImage(const platform::WebResponse& response, const M_RemoteData& remote) {
  if (!response.error.empty()) return "Could not download cross promo image " + response.error;
  // The format is found by trying the content itself, PNG first and then JPEG.
  auto image = DecodePng(response.body, kLargestImageSide);
  if (!image) image = DecodeJpeg(response.body, kLargestImageSide);
  if (!image) return "Texture is null";
  LogInfo("PROMO >> DOWNLOADED IMAGE FOR {}", remote.adrId);
  if (!SaveTexture(*image, remote.adrId)) return "Could not store the cross promo image";
  // Written after the picture is stored: if storing fails, the new version is not recorded, and a
  // later launch does not take an old picture for the new one.
  SaveVersion(remote.adrId, remote.adrVersion);
  return {};
}

}  // namespace

CrossPromo& CrossPromo::Instance() {
  static Handle<CrossPromo> instance;
  if (!instance) instance = LastingRoot().AddChild("CrossPromo").Add<CrossPromo>();
  return *instance;
}

void CrossPromo::StartLoadingRemoteData() {
  if (CS::CROSS_PROMO_LINK_FILE.empty()) return;
  const std::string& link = DecorationRandom().Pick(CS::CROSS_PROMO_LINK_FILE);
  isLoadingData_ = true;
  platform::Services().GetWeb().Get(link, {*this, &CrossPromo::ReadRemoteData});
}

void CrossPromo::ReadRemoteData(const platform::WebResponse& response) {
  isLoadingData_ = false;
  auto remote = std::make_shared<M_RemoteData>();
  // A failed download counts as unreadable text, so both end in the same early return and leave
  // `GB.mRemoteData` as it was.
  const json::Fit fit =
      response.error.empty() ? json::ReadText(response.body, *remote) : json::Fit::Wrong;
  if (fit == json::Fit::Wrong) {
    LogWarning("There is no remote configuration: {}",
               response.error.empty() ? "it is not a JSON object" : response.error);
    return;
  }
  if (fit == json::Fit::Partial)
    LogWarning("The remote configuration has members of the wrong kind, which count as absent.");
  GB.mRemoteData = std::move(remote);
  isFinishedLoadingData_ = true;
  SetRemoteData();
}

void CrossPromo::SetRemoteData() {
  // Must come before the next line, because `IsRemoteDataReady` reads this flag.
  if (GB.mRemoteData->appName.empty()) CS::IS_DISABLE_CROSS_PROMO = true;
  if (IsRemoteDataReady()) ApplyRemoteData(*GB.mRemoteData);
}

bool CrossPromo::IsRemoteDataReady() const {
  return isFinishedLoadingData_ && !CS::IS_DISABLE_CROSS_PROMO;
}

// Needs a loaded configuration, as the pointer is followed unchecked. The callers here test
// `IsRemoteDataReady` or `IsPromoting` first, and the order of their conditions matters for that.
const std::string& CrossPromo::GetAppId() const { return GB.mRemoteData->adrId; }

bool CrossPromo::IsPromoting() const {
  return IsRemoteDataReady() && GB.mRemoteData->adrIsOn && IsValidAppId(GetAppId());
}

bool CrossPromo::ReadyToShow() const {
  return IsRemoteDataReady() && IsTextureDownloaded(GetAppId());
}

void CrossPromo::Initialize() {
  // These returns leave `isInited_` unset, so a call that came before the configuration arrived
  // can be repeated. Past this point a second call does nothing.
  if (!IsPromoting() || isInited_ || GB.is1stLaunch) return;
  isInited_ = true;
  if (LoadClicked(GetAppId())) return;
  // The stored picture is used only if its version equals the configured one. With version 2
  // stored and 3 configured, the picture is downloaded again.
  if (LoadVersion(GetAppId()) == GB.mRemoteData->adrVersion && ReadyToShow()) {
    StartRoutine(ShowAtLaunch());
  } else {
    platform::Services().GetWeb().Get(GB.mRemoteData->adrImage, {*this, &CrossPromo::KeepImage},
                                      kImageLimits);
  }
}

void CrossPromo::KeepImage(const platform::WebResponse& response) {
  const std::string error = StoreImage(response, *GB.mRemoteData);
  if (error.empty()) {
    StartRoutine(ShowAtLaunch());
  } else {
    LogWarning("{}", error);
  }
}

Routine CrossPromo::ShowAtLaunch() {
  // The picture is already stored by now, so even with this switch off `ShowCrossPromoPopupNext`
  // can use it.
  if (!GB.mRemoteData->isAtLaunch) co_return;
  co_await RealSeconds(kLaunchDelay);
  ShowCrossPromoPopup();
}

void CrossPromo::ShowCrossPromoPopupNext() {
  if (ReadyToShow() && !LoadClicked(GetAppId())) ShowCrossPromoPopup();
}

void CrossPromo::ShowCrossPromoPopup() {
  // Checked again here because the launch popup comes after a wait. Both ways of showing share
  // `countShow_`, so a popup at launch uses up one of the permitted times.
  if (!IsPromoting() || countShow_ >= CS::TIMES_SHOW_CROSS_PROMO_MAX || !ReadyToShow()) return;
  UtilsMirt::ShowPopupCrossPromo();
  ++countShow_;
}

}  // namespace mirt
