#pragma once

namespace mirt {

// A game that ended during the finale of a won match-three level left it to the next launch,
// which settles it as a skip would, before the rewards owed are paid, and tells whether there was
// one. Defined in match3/play/.
bool SettleMatch3Finale();

}  // namespace mirt
