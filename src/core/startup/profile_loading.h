#pragma once

#include <string>

namespace mirt {

// Fills `GB` from this device or from the cloud, whichever is the newer, or with a new profile.
// The cloud must have given its first answer, or have been given up on.
void LoadProfile();

// Makes it `GB.language`, and rebuilds the tables that hold texts. It stores nothing.
void ChooseLanguage(std::string code);

}  // namespace mirt
