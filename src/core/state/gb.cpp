#include "core/state/gb.h"

namespace mirt {

GameState GB;

}  // namespace mirt
