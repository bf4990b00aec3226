#pragma once

#include <string>

namespace mirt {

// Whether the settings name an address. Without one, hide the button that writes to it.
bool HasSupportAddress();
// A mailto link whose subject names the game and whose body describes the device.
std::string SupportMailLink();
void OpenSupportMail();

}  // namespace mirt
