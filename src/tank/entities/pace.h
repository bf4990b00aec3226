#pragma once

namespace mirt {

// True on every 2nd and every 4th frame. Inside a physics step, which includes its contacts, they
// count steps instead, so that pushes and meals come equally often at any frame rate.
bool IsCallingUpdateFastest();
bool IsCallingUpdateFaster();

}  // namespace mirt
