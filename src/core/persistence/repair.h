#pragma once

namespace mirt {

struct GameState;

// Makes a loaded profile safe to play: fills its gaps from `defaults`, brings values into range
// and drops what cannot be told. Keeps all that is sound, and gives the number of repairs, each of
// which it logs.
int RepairProfile(GameState& state, const GameState& defaults);

}  // namespace mirt
