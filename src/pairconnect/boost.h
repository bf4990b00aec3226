#pragma once

#include <string_view>

#include "core/localization/localization.h"
#include "engine/scene/component.h"
#include "pairconnect/event_dispatcher.h"

namespace mirt {
class PopupAlert;
}

namespace mirt::pairconnect {

// What tells the hint from the shuffle.
struct BoostKind {
  std::string_view analyticValue;
  Term title;
  Term question;  // Follows "Watch an ad to get a FREE".
  int perLevel;
  int (*count)();
  void (*setCount)(int count);
  float (*cooldown)(float timePlay);
  EventID countEvent;
  EventID cooldownEvent;
  void (*use)();
};

extern const BoostKind kHint;
extern const BoostKind kSwap;

// The hint or the shuffle: its button, and the advertisement that gives one more.
class Boost : public Component {
 public:
  explicit Boost(const BoostKind& kind) : kind_(kind) {}

  void Refill() const { kind_.setCount(kind_.perLevel); }
  void PostCount() const { EventDispatcher::PostEvent(kind_.countEvent, kind_.count()); }
  void ResetCooldown();
  void CoolDown(float seconds);

  // Uses one, or with none left makes the offer.
  void ActionButtonUse();
  void ActionButtonOffer();
  void WithdrawOffer();

 private:
  void WatchAdvertisement();
  void Reward();

  const BoostKind& kind_;
  float cooldown_ = 0;
  Handle<PopupAlert> offer_;
};

}  // namespace mirt::pairconnect
