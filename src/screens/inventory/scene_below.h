#pragma once

namespace mirt {

// Whether a Zen tank is running. `GB.modeGame` does not say so: it stays after the tank is left.
bool IsInZenTank();

// Gives the scene back its own controls, once the screen that covered it closes.
void ShowSceneBelow();

}  // namespace mirt
