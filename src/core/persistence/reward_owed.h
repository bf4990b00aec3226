#pragma once

#include "core/state/progress_records.h"

// The rewards of a win, from the frame of the win to the frames that pay them (`GB.rewardOwed`).
// The screens show and animate a payment; these move it. Each call stores what it changed, in its
// own frame, together with the purse and the pets' DNA.
namespace mirt::UtilsMirt {

// Adds to what is owed. The offer to double is this win's.
void OweReward(const M_RewardOwed& reward);
// The diamonds of a mini-game, which may grow until its result shows: owes what `gems` adds to
// `owedSoFar`, which becomes `gems`, with the offer to double.
void OweGemsUpTo(int& owedSoFar, int gems);
// Moves that many of the owed diamonds into the purse, or all that are owed if fewer.
void PayOwedDiamonds(int diamonds);
// The doubled claim: owes that much again, once, and only while it is on offer.
bool OweAgain(int diamonds, int dna = 0);
// Pays all that is owed and clears the record. The next launch calls it for a game that ended
// before its screens had paid. It does not refresh the diamond bars.
void PayRewardOwed();

}  // namespace mirt::UtilsMirt
