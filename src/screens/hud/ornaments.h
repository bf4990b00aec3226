#pragma once

#include <string>

#include "engine/assets/asset_name.h"
#include "engine/base/color.h"
#include "engine/scene/rect.h"

// What the tank's screens dress themselves with.
namespace mirt {

class Particles;

namespace ui {
class Group;
}

inline constexpr Color kSunlight = Color::Rgb(0xffdf70);
inline constexpr float kRaysTurnSeconds = 30;

// The object's group, at that opacity.
ui::Group& Faded(SceneObject& object, float alpha);
// Darkens all behind it once it is faded in, and stops every press from the start.
ui::Group& AddDim(SceneObject& parent);
// Beams of light that turn slowly, on real time.
SceneObject& AddRays(SceneObject& parent, const Placement& place, Color color = kSunlight,
                     float secondsATurn = kRaysTurnSeconds);
// Weed and coral on both bottom corners of a panel.
void AddReefs(SceneObject& panel);
Particles& AddEffect(SceneObject& parent, const Placement& place, EffectName effect);
// Plays once on the parent's centre, and goes.
SceneObject& AddBurst(SceneObject& parent, EffectName effect);

// Moves by `offset` and back without end.
void Bob(SceneObject& object, Vec2 offset, float seconds);
// From nothing to its size, with a bounce.
void PopIn(SceneObject& object, float seconds);

}  // namespace mirt
