#pragma once

namespace mirt {

class MainMenu;
class SceneObject;

// The main menu's two bars of games.
void BuildModeBar(MainMenu& menu, SceneObject& parent);
void BuildMiniGameBar(MainMenu& menu, SceneObject& parent);

}  // namespace mirt
