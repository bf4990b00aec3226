#pragma once

#include "engine/scene/component.h"
#include "pairconnect/rules/missions.h"

namespace mirt {
class Text;
}

namespace mirt::ui {
class PageView;
}

namespace mirt::pairconnect {

class GameMgr;
class Screens;

// The missions with their stars, and the best score. It is filled each time it appears.
class MissionPanel : public Component {
 public:
  void OnPressMissionItem(int missionId);

  Handle<SceneObject> items;
  Handle<Text> textBest;

 private:
  void OnEnable() override;
};

// The levels of the current mission, on pages. It is filled each time it appears.
class LevelPanel : public Component {
 public:
  static constexpr int kItemsInPage = 12;

  void OnPressLevelItem(const Level& level);

  Handle<Text> textTitle;
  Handle<SceneObject> picker;  // The parent of the pages.

 private:
  void OnEnable() override;
};

void BuildMissionItem(MissionPanel& panel, const Mission& mission);
ui::PageView& BuildLevelPages(LevelPanel& panel, const Mission& mission);

// Both lists, and the scenery and the buttons that they share.
void BuildLists(SceneObject& canvas, GameMgr& game, Screens& screens);

}  // namespace mirt::pairconnect
