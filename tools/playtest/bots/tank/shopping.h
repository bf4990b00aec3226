#pragma once

#include <optional>

#include "core/state/progress_ids.h"

namespace mirt::playtest {

class Census;

// The slot to press now: the chest when the coins would win, prey for a hungry hunter, or the
// investment that the bot has saved up for. None while it saves.
std::optional<E_ButtonToolBarId> ChoosePurchase(const Census& census);

}  // namespace mirt::playtest
