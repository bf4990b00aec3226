/*
 * Declares the builders that fill an empty root with the arena's menu or game, and the name by
 * which the menu starts the game.
 */
#pragma once

namespace mirt {
class SceneObject;
}

namespace mirt::TollwickGame {

inline constexpr char kGameScene[] = "CS_Game__Tollwick";

void BuildMenuScene(SceneObject& root);
void BuildGameScene(SceneObject& root);

}  // namespace mirt::TollwickGame
