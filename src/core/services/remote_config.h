#pragma once

namespace mirt {

struct M_RemoteData;

// Replaces the built-in texts, links, switches and frequencies of `CS` and `GB`.
void ApplyRemoteData(const M_RemoteData& remote);

}  // namespace mirt
