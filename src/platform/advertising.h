#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace mirt::platform {

enum class AdKind { Interstitial, Rewarded };
enum class AdEnd { Closed, Failed };

// What happens to one advertisement, in this order. Only `ended` always comes.
struct AdEvents {
  Action opened;
  Action rewarded;
  Callback<AdEnd> ended;
};

// Holds at most one loaded advertisement of each kind.
class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void SetChildDirected(bool isChildDirected) = 0;
  // Replaces the one that is held. The new one is ready by the time `done` runs.
  virtual void Load(AdKind kind, std::string_view unitId, Action done = {}) = 0;
  virtual bool IsReady(AdKind kind) const = 0;
  // Uses up the one that is held.
  virtual void Show(AdKind kind, AdEvents events) = 0;
  virtual void Discard(AdKind kind) = 0;
};

enum class ConsentStatus { NotRequired, Required, Given, Refused };

// The player's consent to personalised advertising. An `error` is empty on success.
class Consent {
 public:
  using Done = Callback<const std::string& /*error*/>;

  virtual ~Consent() = default;

  virtual void Update(Done done) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual bool IsFormAvailable() const = 0;
  // Both answer when the form is dismissed, or without one when none is shown.
  virtual void ShowForm(Done done) = 0;
  virtual void ShowFormIfRequired(Done done) = 0;
  // Forgets the answer, so that the player is asked again.
  virtual void Reset() = 0;
};

}  // namespace mirt::platform
