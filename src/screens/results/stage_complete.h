#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "screens/results/winnings.h"

namespace mirt {

class BarLevel;
class BarMoneyYellow;
class ShareBar;
class Text;

namespace ui {
class Group;
}

// One reward on the level-complete screen: a picture over a number.
struct RewardCard {
  Handle<SceneObject> card;
  Handle<SceneObject> picture;
  Handle<Text> textQuantity;
};

// A won adventure level or rush scene: the stars, the count, and the rewards, which are claimed
// once, plainly or doubled by an advertisement.
class StageComplete : public Component {
 public:
  void ActionButtonClaim();
  void ActionButtonClaimAds();

  Handle<ui::Group> cgBg;
  Handle<SceneObject> goTitle;
  Handle<Text> textTitle;
  Handle<SceneObject> starBackLight;
  std::array<Handle<SceneObject>, 3> stars;
  Handle<SceneObject> goMascot;
  Handle<BarLevel> barLevel;
  Handle<BarMoneyYellow> barMoney;
  Handle<ui::Group> cgBarMoneyYellow;
  Handle<ui::Group> cgScore;
  Handle<Text> textScoreValue;
  Handle<ui::Group> cgRewardsText;
  Handle<Text> textRewardsGuide;
  Handle<ui::Group> cgRewards;
  RewardCard rewardMoney;
  RewardCard rewardDna;
  Handle<SceneObject> goVfx2x;
  Handle<SceneObject> goButtons;
  Handle<ShareBar> shareBar;

  bool isFinished = false;  // a claim is under way
  bool didClaim2X = false;

 private:
  // stage_complete.cpp: the show
  void OnStart() override;
  void PrepareRewards();
  void WriteQuantities();
  Routine Show();
  Routine ShowStars();
  Routine CountUp();
  void ShowCount(int count);
  Routine ShowRewards();

  // stage_complete_claim.cpp
  void Double();
  Routine Claim();
  void FlyTo(SceneObject& picture, Vec2 target);
  void Leave();
  void OnQuit() override;

  Winnings winnings_;
};

StageComplete& BuildStageComplete(SceneObject& parent);

}  // namespace mirt
