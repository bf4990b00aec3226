#pragma once

#include <string>
#include <string_view>

#include "core/state/object_ids.h"
#include "engine/assets/asset_name.h"
#include "engine/scene/rect.h"

// The living pictures that the menu, the selector and their popups are decorated with.
namespace mirt {

class Rig;

// The water, floor and plants of a stage's tank, cut off at the edges of `place`.
SceneObject& AddSeascape(SceneObject& parent, const Placement& place, int stage);
// The same in a golden frame. Gives the seascape, whose children stay behind the frame.
SceneObject& AddFramedSeascape(SceneObject& parent, std::string name, const Placement& place,
                               int stage);

// A creature that loops the clip, as large as fits the place.
Rig& AddCreature(SceneObject& parent, std::string name, const Placement& place, RigName rig,
                 std::string_view clip);
RigName RigOfBoss(E_BossId boss);

// Fish that cross the whole of `parent`, again and again.
void AddPassingFish(SceneObject& parent);

// Loops a clip of assets/clips/menu.clips on the object, from that second on.
void Enliven(SceneObject& object, std::string_view clip, float startSeconds = 0);

}  // namespace mirt
