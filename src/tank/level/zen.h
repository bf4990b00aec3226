#pragma once

namespace mirt {

class ManagerGame;

// Makes the toolbar a Zen tank's row of fixed buttons.
void InitZenSlots(ManagerGame& level);

}  // namespace mirt
