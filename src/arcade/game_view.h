#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace mirt {
class Text;
}

namespace mirt::arcade {

class ArcadeGame;

// The score, the level bar, the start banner, the pause and the result. A game puts the rest of its
// display on `game.gameCanvas`.
void BuildGameView(SceneObject& canvas, ArcadeGame& game, std::string_view menuScene);

// Large words across the middle, hidden until the `ClipPlayer` of their parent plays "banner".
Text& BuildBanner(SceneObject& parent, std::string name);

// One for a scene. It works from `host`, which must be active, wherever its button is.
void BuildSoundSwitch(SceneObject& host, SceneObject& parent, const Placement& place);

}  // namespace mirt::arcade
