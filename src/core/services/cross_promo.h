#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirt {

namespace platform {
struct WebResponse;
}

// Fetches the remote configuration into `GB.mRemoteData`, and promotes the app that it names.
// Nothing waits for the document: until it arrives the built-in values hold.
class CrossPromo : public Component {
 public:
  // Made at its first use. It outlives its scene.
  static CrossPromo& Instance();

  void StartLoadingRemoteData();
  // The document has been asked for, and has not answered yet.
  bool IsLoadingRemoteData() const { return isLoadingData_; }
  bool IsRemoteDataReady() const;
  // Only while the remote data is ready.
  const std::string& GetAppId() const;

  // The main menu's check: fetches a new picture, and may open the promotion soon after.
  void Initialize();
  // For the result screens: opens the promotion unless the player has followed it before.
  void ShowCrossPromoPopupNext();
  // At most once in a run.
  void ShowCrossPromoPopup();
  // Whether the picture is on the disk.
  bool ReadyToShow() const;

  // The answers to its two requests.
  void ReadRemoteData(const platform::WebResponse& response);
  void KeepImage(const platform::WebResponse& response);

 private:
  void SetRemoteData();
  bool IsPromoting() const;
  Routine ShowAtLaunch();

  bool isLoadingData_ = false;
  bool isFinishedLoadingData_ = false;
  bool isInited_ = false;
  int countShow_ = 0;
};

namespace UtilsMirt {

// Defined in screens/popups/.
void ShowPopupCrossPromo();

}  // namespace UtilsMirt
}  // namespace mirt
