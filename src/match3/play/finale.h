#pragma once

#include "core/state/progress_records.h"

// A won level's finale (`M_Match3Finale`), stored in `GB.match3Finale` while it is under way.
namespace mirt::match3 {

// A draw for each move or second left, shared among the colours.
int SkipBonus(int draw, int movesLeft, int colorLimit);

// Stores the record alone, as the score grows.
void KeepFinale(const M_Match3Finale& finale);
// Stores all that the result earns beyond what is stored already: the level's stars, best score
// and the next level (outside the rush), the score in the total or the rush's leaderboard, and the
// diamonds owed. Then the record.
void CountFinale(M_Match3Finale& finale);
// The result is final: counts it, and then no finale is under way. `gemsOwed` stays.
void EndFinale(M_Match3Finale& finale);
// Adds what a skip adds, with the stars that it earns, and ends the finale.
void SkipFinale(M_Match3Finale& finale);

}  // namespace mirt::match3
