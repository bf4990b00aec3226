#pragma once

#include "core/state/object_ids.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

class Rig;
class Text;

namespace ui {
class Group;
}

// The chest that drops when an adventure level is won. The level driver opens it, step by step.
class ChestReward : public Component {
 public:
  // Shows what the level's chest holds: a pet, diamonds or nothing.
  void Init();
  // The chest shakes, the lid flies up after 1.16 s and the content rises out of it.
  void Open();
  // Switches the button on and fades it in.
  void ShowButtonCollect();
  void CollectNow();

  Action action;  // when it has landed
  bool isDone = false;

  Handle<SceneObject> goContent;  // what drops
  Handle<Rig> animatorChestReward;
  Handle<SceneObject> goPrize;  // what rises out of the chest
  Handle<SceneObject> content;  // the parent of a pet
  Handle<SceneObject> goDiamond;
  Handle<SceneObject> buttonCollect;
  Handle<Text> textTitle;
  Handle<Text> textDescription;
  Handle<Text> textQuantity;
  Handle<ui::Group> cgInfo;
  Handle<ui::Group> cgButtonCollect;
  Handle<ui::Group> cgBg;
  Handle<ui::Group> cgContent;

 private:
  void OnStart() override;
  void OnQuit() override;
  Routine Opening();
  void ShowResult();
};

ChestReward& BuildChestReward(SceneObject& parent);

}  // namespace mirt
