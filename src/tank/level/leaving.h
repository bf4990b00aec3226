#pragma once

namespace mirt {

// Ends the pets that other creatures react to, so that none acts on a run that is being left.
void ReleaseGlobalObjects();

}  // namespace mirt
