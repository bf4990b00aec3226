#pragma once

// Two counters tell whose profile is the newer: `GB.checksumLocal` is the generation on this device
// and `GB.checksumCloud` the one last uploaded by any device.
namespace mirt::UtilsMirt {

// Whether the cloud can be reached at this moment.
bool IsAvailableInternet();

// Does nothing unless `GB.triggerSync` is set. Start-up's first call only fetches, and is followed
// by the cloud store's `onSynchronized`. Any other call begins a new generation and uploads it;
// a call while one runs is taken up once that one ends.
void SyncData(bool is1stTime);
// Marks a synchronisation as due and asks for it. A win and each payment of what it owes call it in
// their own frame, once they have stored what they change, so that they are on their way to the
// cloud before a kill can come and another device would take the profile without them.
void SyncNow();

// Start-up's first step after that notice, before any load. It clears `GB.IsAvailableInternet` when
// the fetch failed, and makes a profile that this device has never had count as the newer.
void LoadChecksums();

// Whether the start was online and the cloud holds no adventure, which every profile has.
bool IsCloudProfileLost();
// Uploads what the loads of push mode have copied.
void EndPushMode();
// For a profile that is lost on the device too.
void ResetChecksums();

}  // namespace mirt::UtilsMirt
