#pragma once

#include <string>

#include "engine/scene/rect.h"
#include "engine/ui/button.h"

// What all the kit's pressable pieces share.
namespace mirt::kit {

// An object that is large enough for a finger, with a child of the size asked for: its face, which
// is returned.
SceneObject& AddFace(SceneObject& parent, std::string name, const Placement& place);
// Makes the face dip under the finger, and reports the presses to `Pressed`.
void AddFeedback(ui::Button& button, SceneObject& face);

}  // namespace mirt::kit
