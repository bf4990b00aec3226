#pragma once

#include "bake/audio/recipe.h"
#include "bake/audio/samples.h"
#include "bake/audio/workshop.h"
#include "engine/base/random.h"

namespace mirt::bake {

// All the strikes of a voice. Whatever its source and filters, a voice of gain 1 is equally strong.
Samples RenderVoice(const Voice& voice, Random& random, Workshop& workshop);

}  // namespace mirt::bake
