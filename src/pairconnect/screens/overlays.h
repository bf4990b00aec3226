#pragma once

#include "pairconnect/screens/ui_panel.h"

// Both are hidden at first.
namespace mirt::pairconnect {

class GameMgr;
class Screens;

UIPanel& BuildPausePanel(SceneObject& canvas, GameMgr& game);
ui::Group& BuildGuide(SceneObject& canvas, Screens& screens);

}  // namespace mirt::pairconnect
