#pragma once

#include "engine/scene/component.h"

namespace mirt {

class Body;

namespace UtilsMirt {

// Keeps the point `yPlusRig` above the body from passing `y`. True when it had to move the body.
bool LimitPositionY(Body& body, float y, float yPlusRig);
// Brakes the body's sideways motion evenly, over about that time.
Routine DecreaseVelocityX(Handle<Body> body, float reductionTime);
// Jitters the body around where it is, and puts it back.
void Shake(Component& owner, Body& body, float duration, float magnitude);

}  // namespace UtilsMirt
}  // namespace mirt
