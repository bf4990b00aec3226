#pragma once

#include "engine/base/callback.h"

namespace mirt::match3 {

// The picture that covers the change from the map to a level, and back.
namespace Transitor {

// Swallows every press, and runs the action once nothing else shows. While it is on its way in, a
// second call does nothing.
void FadeIn(Action onCovered);
// From wherever it is; in a new scene, from covering it all.
void FadeOut();

}  // namespace Transitor

}  // namespace mirt::match3
