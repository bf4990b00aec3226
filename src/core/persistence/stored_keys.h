#pragma once

#include <string_view>

namespace mirt {

// The first launch: gives `GB` a new profile and stores it.
void InitVarsDefault();
// A later launch: reads the profile and the saved runs into `GB`, and repairs what is damaged.
// The language, the launch count and the synchronisation counters are start-up's to read.
void LoadVars();

void SaveFieldAt(const void* field);

// Whether the entry is the key of a field of `GB`, or a part of one: "ksDailyRewards.0".
bool IsOfStoredField(std::string_view entry);

// Stores a field of `GB` under its key, mirrored if that key is: `SaveField(GB.moneyYellow)`,
// `SaveField(GB.fishVTTank[tank])`. It does not mark a synchronisation as due.
template <class T>
void SaveField(const T& field) {
  SaveFieldAt(&field);
}

}  // namespace mirt
