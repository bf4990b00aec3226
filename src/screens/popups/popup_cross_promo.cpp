/*
 * Fills and runs the popup that promotes another app. The label comes from the remote data, the
 * picture from the app's id, and the store page from the platform's prefix and that id. OK opens
 * the page and records the click; the cross just closes.
 */
#include "screens/popups/popup_cross_promo.h"

#include <strings.h>

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/services/cross_promo.h"
#include "core/services/promo_store.h"
#include "core/state/gb.h"
#include "core/state/remote_data.h"
#include "core/ui/placing.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "kit/popup.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace mirt {
namespace {

using namespace PavikCrossPromo::SaveValues;

const std::string& AppId() { return CrossPromo::Instance().GetAppId(); }
const std::string& StorePrefix() { return platform::Services().GetSettings().storePagePrefix; }

// Case is ignored, so "play now" gives `PLAY_NOW`. Other labels, an empty one included, fall back
// to `INSTALL_NOW`.
Term ButtonLabel(const std::string& remoteLabel) {
  if (strcasecmp(remoteLabel.c_str(), "DOWNLOAD") == 0) return ScriptLocalization::DOWNLOAD;
  if (strcasecmp(remoteLabel.c_str(), "PLAY NOW") == 0) return ScriptLocalization::PLAY_NOW;
  return ScriptLocalization::INSTALL_NOW;
}

}  // namespace

void UtilsMirt::ShowPopupCrossPromo() { ShowPopupTemplate(BuildPopupCrossPromo).Init(); }

void PopupCrossPromo::Init() {
  textButtonOk->SetText(ButtonLabel(GB.mRemoteData->textButtonOK)());
  // Tests the prefix without the app's id. Where it cannot be opened, the cross is the button
  // left.
  buttonOk->SetActive(platform::CanOpen(StorePrefix()));
  promoImage->SetTexture(LoadSprite(AppId()));
  PlaySound(acSound_Reward);
}

void PopupCrossPromo::ActionButtonOk() {
  PlayClick();
  // The id is joined straight on, so the prefix must bring its own separator.
  platform::Services().GetLinks().Open(StorePrefix() + AppId());
  SaveClicked(AppId(), true);
  popup->Close();
}

void PopupCrossPromo::ActionButtonCancel() {
  PlayClick();
  popup->Close();
}

}  // namespace mirt
