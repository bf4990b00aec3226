/*
 * Declares the builders of the gallery's menu and game scenes, and the name under which the menu
 * starts the game.
 */
#pragma once

namespace mirt {
class SceneObject;
}

namespace mirt::Pelltoss {

inline constexpr char kGameScene[] = "DovGame__Pelltoss";

void BuildMenuScene(SceneObject& root);
void BuildGameScene(SceneObject& root);

}  // namespace mirt::Pelltoss
