#include "core/persistence/sync.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/persistence/save.h"
#include "core/state/cs_keys.h"
#include "core/state/gb.h"
#include "platform/cloud.h"
#include "platform/platform.h"

namespace mirt::UtilsMirt {
namespace {

using platform::CloudStanding;

platform::CloudStore& Cloud() { return platform::Services().GetCloud(); }

// What the cloud itself holds: a counter that still waits for its upload must not hide it.
int FetchedChecksum() {
  return std::max(0,
                  platform::As<int>(Cloud().FindFetched(CS::KEYSAVED_CHECKSUM_CLOUD)).value_or(0));
}

int Next(int checksum) { return std::min(checksum, std::numeric_limits<int>::max() - 1) + 1; }

void SetChecksumLocal(int checksum) {
  GB.checksumLocal = checksum;
  Save(CS::KEYSAVED_CHECKSUM_LOCAL, checksum);
}

void SetChecksumCloud(int checksum) {
  GB.checksumCloud = checksum;
  SaveInt(CS::KEYSAVED_CHECKSUM_CLOUD, checksum, true, true);
}

// Offline, the generation goes on here alone, and the writes wait for the next upload.
void GoOnOffline() { SetChecksumLocal(Next(GB.checksumLocal)); }

// A call that came while a synchronisation ran, whose saves it did not take along.
bool isAskedMeanwhile = false;

// What was given up is tried again with the next call; what was saved meanwhile goes up now, so
// that it is not left behind when the game closes.
void EndSync(bool isDone) {
  if (!isDone) GB.triggerSync = true;
  if (std::exchange(isAskedMeanwhile, false) && isDone) SyncData(false);
}

// The counter in `GB` is 0 after an offline start, and stale once another device has uploaded, so
// the new generation is chosen once the profile has been fetched.
void UploadIfFetched(bool isFetched) {
  const CloudStanding standing = Cloud().Standing();
  if (!isFetched || standing == CloudStanding::Unreached || standing == CloudStanding::Unknown) {
    GoOnOffline();
    EndSync(isFetched);
    return;
  }
  SetChecksumCloud(Next(std::max(GB.checksumCloud, FetchedChecksum())));
  SetChecksumLocal(GB.checksumCloud);
  Cloud().Upload(&EndSync);
}

}  // namespace

bool IsAvailableInternet() { return Cloud().IsReachable(); }

void SyncData(bool is1stTime) {
  if (!GB.triggerSync) return;
  // One at a time: what is saved meanwhile goes up with the next, once this one ends.
  if (!is1stTime && Cloud().IsSynchronizing()) {
    isAskedMeanwhile = true;
    return;
  }
  GB.triggerSync = false;
  // The fetch looks at the folder anew, which may have come back.
  Cloud().Fetch(is1stTime ? nullptr : &UploadIfFetched);
}

void SyncNow() {
  GB.triggerSync = true;
  SyncData(false);
}

void LoadChecksums() {
  const CloudStanding standing = Cloud().Standing();
  if (standing == CloudStanding::Unreached) GB.IsAvailableInternet = false;
  GB.checksumLocal = std::max(0, Load(CS::KEYSAVED_CHECKSUM_LOCAL, 0));
  GB.checksumCloud = GB.IsAvailableInternet ? FetchedChecksum() : 0;
  if (!GB.IsAvailableInternet) return;

  if (standing == CloudStanding::Unknown) SetChecksumLocal(std::min(0, GB.checksumCloud - 1));
  // Writes that never went up would be mixed into a profile that replaces this device's, or would
  // hide that the profile is gone.
  const bool isReplaced = standing != CloudStanding::Current && stores::IsCloudNewer();
  if (isReplaced || standing == CloudStanding::Missing) Cloud().WithdrawWaitingWrites();
  Cloud().Accept();
}

bool IsCloudProfileLost() {
  return GB.IsAvailableInternet && Cloud().GetString(CS::KEYSAVED_GAMESAVED_ADVENTURE).empty();
}

void EndPushMode() {
  GB.isPushingDataToCloud = false;
  // It was loaded before push mode began, and without it a new device would start afresh.
  SaveBool(CS::KEYSAVED_IS_1ST_PLAY, false, true, true);
  SetChecksumCloud(GB.checksumLocal);
  Cloud().Upload();
}

void ResetChecksums() {
  SetChecksumLocal(0);
  SetChecksumCloud(0);
}

}  // namespace mirt::UtilsMirt
