#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "platform/store.h"

namespace mirt::platform {

// How the profile that was last fetched relates to this device.
enum class CloudStanding {
  Unreached,  // The last fetch failed, or there was none in this launch.
  Missing,    // The cloud holds no profile.
  Unknown,    // This device has never accepted it, and may not upload.
  Changed,    // Another device has uploaded since this one last accepted or uploaded it.
  Current,
};

// The player's profile, shared between devices. Reads and writes go to a copy on the device: the
// profile as last fetched, overlaid with the writes that still wait for an upload.
class CloudStore : public Store {
 public:
  // Follows each `Fetch` and `Upload` in a later frame, and tells whether it succeeded.
  Signal<bool> onSynchronized;

  // As far as the last look could tell. Never waits for the folder.
  virtual bool IsReachable() const = 0;
  // A `Fetch` or `Upload` has not been answered yet.
  virtual bool IsSynchronizing() const = 0;
  virtual CloudStanding Standing() const = 0;
  // Looks past the waiting writes.
  virtual const Value* FindFetched(std::string_view key) const = 0;
  virtual std::vector<std::string> FetchedKeys() const = 0;

  // Brings the copy up to date. Uploads nothing. `done` comes before `onSynchronized`; a request
  // that takes too long is given up, and fails.
  virtual void Fetch(Callback<bool> done = nullptr) = 0;
  // Fetches, and adds the waiting writes to the profile unless that is unknown.
  virtual void Upload(Callback<bool> done = nullptr) = 0;

  // Says that the game has loaded, or chosen not to load, the profile as last fetched.
  virtual void Accept() = 0;
  // Makes reads show the fetched profile alone.
  virtual void WithdrawWaitingWrites() = 0;
};

}  // namespace mirt::platform
