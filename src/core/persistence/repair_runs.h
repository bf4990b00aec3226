#pragma once

namespace mirt {

class Repairer;
struct SavedRuns;

void RepairRuns(Repairer& repair, SavedRuns& runs, const SavedRuns& defaults);

// Of every run and object of repaired runs; 0 when there is none.
int HighestUuid(const SavedRuns& runs);

}  // namespace mirt
