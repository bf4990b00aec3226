#pragma once

namespace mirt {
class SceneObject;
}

namespace mirt::match3 {

// Three seascapes take turns, ten levels each.
constexpr int BackgroundBand(int level) { return level / 10 % 3; }

// Fills a canvas that lies behind the boards.
SceneObject& BuildBackground(SceneObject& canvas, int level);

}  // namespace mirt::match3
