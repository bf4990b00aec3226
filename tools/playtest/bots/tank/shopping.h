#pragma once

#include <optional>

#include "core/state/progress_ids.h"

namespace mirt::playtest::tank {

class Census;
class Memory;

// What cannot wait, even in a fight: the chest when the coins would win, a fish when the last ones
// are going, or prey for a hungry hunter.
std::optional<E_ButtonToolBarId> ChooseUrgentPurchase(const Memory& memory, const Census& census);
// What the bot has saved up for. None while it saves.
std::optional<E_ButtonToolBarId> ChooseInvestment(const Memory& memory, const Census& census);

}  // namespace mirt::playtest::tank
