#pragma once

namespace mirt::UtilsMirt {

// What the main menu renews each time that it is set up: the day, the missions on offer and, on a
// new day, the shop's fish and its counts of advertisements.
void CheckDaily();

}  // namespace mirt::UtilsMirt
