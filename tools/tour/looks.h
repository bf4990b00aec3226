#pragma once

#include <string>
#include <vector>

// What the screen shows amiss, beyond the wording of its texts. Each fault is one line.
namespace mirt::tour {

// Whether something is on its way in or out: a tween that ends and has not.
bool IsSettling();
// Texts cut by a clipping parent or a mask, texts smaller than a player can read, and pictures
// whose edge is drawn across the whole screen.
std::vector<std::string> FaultsOfLooks();
// Whatever a running animation carries off the screen or out of the picture that it lies on, at
// any point of the rest of its course; also at the peak of a pulse.
std::vector<std::string> FaultsOfMotion();

}  // namespace mirt::tour
