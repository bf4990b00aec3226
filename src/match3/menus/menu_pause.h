#pragma once

namespace mirt::match3 {

// Only while a level is being played.
void OpenMenuPause();
// The same volumes, from the map.
void OpenSettings();

}  // namespace mirt::match3
