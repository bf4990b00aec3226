#pragma once

// Numbers that keep themselves up to date.

#include <functional>
#include <string>

#include "engine/scene/rect.h"

namespace mirt {
class Text;
}

namespace mirt::match3 {

// Writes the label now and before every frame.
Text& AddCounter(Text& label, std::function<std::string()> read);
// The time until the next life, or that none is missing.
Text& AddLifeTimer(Text& label);
// A heart with the lives on it, beside that timer. 260 x 68.
SceneObject& AddLivesBar(SceneObject& parent, const Placement& place);

}  // namespace mirt::match3
