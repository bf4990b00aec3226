#pragma once

#include <string>

namespace mirt {

// A toast that tells the player why something cannot be had, or that it now is theirs.
void Notify(std::string text);

}  // namespace mirt
