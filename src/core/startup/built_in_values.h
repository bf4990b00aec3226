#pragma once

namespace mirt {

namespace platform {
struct Settings;
}

// Gives all that the remote configuration can replace in `CS` its built-in value: the game's own
// texts, and the links and identifiers of the settings.
void SetBuiltInValues(const platform::Settings& settings);

}  // namespace mirt
