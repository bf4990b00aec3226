#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace mirt {

// Turns a fresh process into a game with its profile in `GB`: it signs in, waits for the cloud's
// first answer, and then loads the profile or makes a new one. It outlives its scene.
class IniterOnce : public Component {
 public:
  static constexpr float kCloudPatience = 10;

  static inline Handle<IniterOnce> instance;

  bool IsProfileLoaded() const { return didSync1stTime_; }

  // Says whether the language, age and privacy popups are still to be answered.
  Signal<bool /*is1stPlay*/> profileLoaded;

  void OnCreate() override;
  void OnStart() override;

 private:
  void OnAuthStatusChange(const std::string& error);
  void OnSynchronizeComplete();
  Routine GiveUpOnCloud();

  bool didSync1stTime_ = false;
};

}  // namespace mirt
