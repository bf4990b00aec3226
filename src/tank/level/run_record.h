#pragma once

#include <memory>

namespace mirt {

struct M_GameSaved;

// The record of the run that `GB` asks for: the saved one, or a fresh one that takes its place. It
// clears `GB.isAvailableGameSaved` when there is nothing to resume, and a resumed adventure sets
// `GB.levelId`.
std::shared_ptr<M_GameSaved> BindRunRecord();

// Says in memory and in the store whether the adventure can be continued.
void SetAdventureResumable(bool isResumable);

}  // namespace mirt
