#pragma once

#include "levelgen/tuning.h"

namespace mirt::leveltune {

// Has the bot try drafts of the level until one has a good length, and sets its limit and stars
// from those tries. The seed is left open.
levelgen::Tuning Balance(int level);

}  // namespace mirt::leveltune
