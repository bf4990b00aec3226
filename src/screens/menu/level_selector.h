#pragma once

#include <array>

#include "core/state/cs_progress.h"
#include "core/state/ids.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace mirt {

class StarGifts;
class Text;

namespace kit {
class Stars;
}
namespace ui {
class Image;
}

struct LevelButton {
  Handle<SceneObject> object;
  Handle<ui::Image> image;
  Handle<kit::Stars> stars;
  Handle<SceneObject> focus;
};

// The map of the adventure: a page for each stage. A screen that opens over it calls `HideLevels`,
// and `ShowLevels` when it closes.
class LevelSelector : public Component {
 public:
  // None in any other scene.
  static inline Handle<LevelSelector> instance;

  void HideLevels();
  void ShowLevels();
  // Shows the share offers that are still to be had.
  void ShowOffers();

  void ActionButtonLevel(E_LevelId levelId, bool willPlaySound);
  void ActionButtonLeft() { Slide(-1); }
  void ActionButtonRight() { Slide(1); }
  void ActionButtonBack();
  void ActionButtonRate();

  std::array<Handle<SceneObject>, CS::NUMBER_STAGES> levels;  // The pages.
  std::array<LevelButton, kAllLevels.size()> buttonLevels;
  Handle<SceneObject> buttonLeft;
  Handle<SceneObject> buttonRight;
  Handle<Text> textStage;
  Handle<StarGifts> starGifts;
  Handle<SceneObject> goWriteReview;
  Handle<SceneObject> goAskShareRewardBoostGrow;
  Handle<SceneObject> goAskShareReward;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnBackground() override;

  void InitButton(E_LevelId levelId);
  void ShowState(E_LevelId levelId);
  void Focus(E_LevelId levelId);
  void ShowPageInfo();
  void Slide(int direction);
  void SlidePageOut(int direction);
  Tween SlidePageIn();
  float PageDistance() const;
  void StartLevel();

  int indexPanelLevel_ = 0;
  Tween sliding_;
};

void BuildLevelSelectorScene(SceneObject& root);

}  // namespace mirt
