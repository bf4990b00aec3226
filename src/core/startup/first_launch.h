#pragma once

namespace mirt {

// Asks for the language, the age and the privacy options in turn, and then calls
// `Splash::GotoSceneMainMenu`. Defined in screens/settings/.
void ShowFirstLaunchPopups();

}  // namespace mirt
