// What comes over the web: the remote configuration, and the picture of the app that it promotes.

#include "core/services/cross_promo.h"
#include "core/services/manager_ads.h"
#include "core/services/promo_store.h"
#include "core/services/recommend.h"
#include "core/state/gb.h"
#include "core/state/remote_data.h"
#include "engine/assets/bitmap.h"
#include "fuzz/edits.h"
#include "fuzz/target.h"
#include "platform/web.h"
#include "screens/shop/shop.h"

namespace mirt::fuzz {
namespace {

using namespace PavikCrossPromo::SaveValues;

// Serves both as the promoted app's id and as the name under which ImageTarget loads the stored
// picture.
constexpr const char* kAppId = "com.example.app";

json::Node SoundDocument() {
  return json::ToNode(M_RemoteData{.appName = "Remote",
                                   .isOnAdsRewarded = true,
                                   .isOnCrossPromo = true,
                                   .textButtonOK = "Play",
                                   .adrIsOn = true,
                                   .adrId = kAppId});
}

void DeliverSoundImage() { CrossPromo::Instance().KeepImage({.body = EncodePng(Bitmap(4, 3))}); }

class RemoteTarget : public Target {
 public:
  const json::Node* Original() const override { return &original_; }

  void Run(std::string_view input) override {
    // Ends the last game and drops what it stored, so that each input meets a fresh start at level
    // 12.
    EmptyFolder();
    Play("start menu 12");
    CrossPromo& promo = CrossPromo::Instance();
    promo.ReadRemoteData({.body = DocumentFrom(input, original_)});
    // A picture is delivered only for a configuration that was accepted.
    if (promo.IsRemoteDataReady()) DeliverSoundImage();

    promo.ShowCrossPromoPopupNext();
    UtilsMirt::ShareApp();
    UtilsMirt::ShowShop(ShopTab::Diamonds);
    // The answer does not matter, only that the call copes with the frequencies that GB holds by
    // now.
    ManagerAds::IsInterstitialDue(GB.winsMirt + 1, GB.FREQUENCY_ADS_INTERSTITIAL_WIN_START,
                                  GB.FREQUENCY_ADS_INTERSTITIAL_WIN_STEP);
    // Level 12 from the start command must have survived the configuration; a failed expect makes
    // Play end the run.
    Play("wait 0.5\n look\n expect save.ksLevelMax 12");
    CloseGame();
  }

 private:
  json::Node original_ = SoundDocument();
};

// Keeps one game for all runs, so the picture before is whichever an earlier run left, and the
// constructor delivers one for the first. Original stays null, so the mutator works on raw bytes.
class ImageTarget : public Target {
 public:
  ImageTarget() {
    Play("start menu");
    CrossPromo::Instance().ReadRemoteData({.body = platform::NodeToJson(SoundDocument())});
    DeliverSoundImage();
  }

  // Either the new picture is kept or the one before.
  void Run(std::string_view input) override {
    CrossPromo::Instance().KeepImage({.body = std::string(input)});
    if (!LoadSprite(kAppId)) Fail("the stored picture was lost");
  }
};

const Registered<MakeTarget> kTargets[] = {{"remote", Make<RemoteTarget>},
                                           {"image", Make<ImageTarget>}};

}  // namespace
}  // namespace mirt::fuzz
