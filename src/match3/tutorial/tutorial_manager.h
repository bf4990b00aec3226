#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "match3/pieces/item.h"

namespace mirt {
class Text;
namespace ui {
class Group;
}
}  // namespace mirt

namespace mirt::match3 {

// Gives a level's lesson, once: it dims the board, lifts the pieces of one move and shows it.
class TutorialManager : public Component {
 public:
  Handle<ui::Group> cgBg;
  Handle<ui::Group> cgMain;
  Handle<SceneObject> guide;
  Handle<Text> text;
  Handle<SceneObject> hand;

 private:
  void OnCreate() override;
  void Check();
  Routine GiveLesson(ItemsTypes kind, std::string instruction);
  void ShowItems(Items items, std::string instruction);
  void Show(std::string instruction, const Item& tipItem);
  Routine SweepHand(Handle<Item> tipItem, Vec2 direction);
  void DisableTutorial();

  Items items_;
  RoutineHandle sweeping_;
  int turns_ = 0;
  bool checkStarted_ = false;
};

TutorialManager& BuildTutorial(SceneObject& parent);

}  // namespace mirt::match3
