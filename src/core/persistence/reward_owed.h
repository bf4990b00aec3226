#pragma once

#include "core/state/progress_records.h"

// The rewards of a win, from the frame of the win to the frames that pay them (`GB.rewardOwed`).
// The screens show and animate a payment; these move it. Each call stores what it changed, in its
// own frame, together with the purse, the pets' DNA and the player's level and score. A payment
// that ends, and a doubling, also ask for a synchronisation.
namespace mirt::UtilsMirt {

// Adds to what is owed. The offer to double is this win's.
void OweReward(const M_RewardOwed& reward);
// The diamonds of a mini-game, which may grow until its result shows: owes what `gems` adds to
// `owedSoFar`, which becomes `gems`, with the offer to double.
void OweGemsUpTo(int& owedSoFar, int gems);
// Moves that many of the owed diamonds into the purse, or all that are owed if fewer.
void PayOwedDiamonds(int diamonds);
// The same, as one step of a payment that the screen counts, and whose end asks for the
// synchronisation.
void PayOwedDiamondsStep(int diamonds);
// Moves that much of the owed score into the player's, or all that is owed if less, with a level-up
// at each threshold that it reaches, shown with its popup when `isShown`.
void PayOwedScore(int score, bool isShown);
// The doubled claim: owes that much again, once, and only while it is on offer.
bool OweAgain(int diamonds, int dna = 0);
// Pays all that is owed and clears the record, with no popup, and tells whether anything was owed.
// The next launch calls it for a game that ended before its screens had paid. It does not refresh
// the diamond bars.
bool PayRewardOwed();

}  // namespace mirt::UtilsMirt
