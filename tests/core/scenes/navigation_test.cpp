/*
 * Asks for two scene changes in a row at time scale zero and checks that the first wins, that
 * presses go nowhere while the cover is up, and that the new scene takes input once it has gone.
 */
#include "core/scenes/navigation.h"

#include "kit/kit.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

using NavigationTest = StageTest;

void BuildBare(SceneObject& root) { BuildStage(root); }

TEST_F(NavigationTest, ASceneIsLeftOnceBehindACoverThatSwallowsInput) {
  static constexpr SceneEntry kScenes[] = {{"MainMenu", BuildBare}, {"LevelSelector", BuildBare}};
  SetScenes(kScenes);
  int presses = 0;
  Component& host = MakeOwner();
  kit::BackButton(UtilsMirt::ParentOrCanvas()).OnPress(host, [&] { ++presses; });

  SetTimeScale(0);
  UtilsMirt::ActionBackToMainMenu(host);
  UtilsMirt::ActionBackToLevelChooser(host);
  Tap("ButtonBack");
  input::KeyDown("Escape");
  Step();
  EXPECT_EQ(presses, 0);

  // The change must not depend on the object that asked for it: the scene still swaps, some 0.5 to
  // 0.7 seconds on.
  host.Object().Destroy();
  RunFor(0.5f);
  EXPECT_NE(SceneName(), "MainMenu");
  RunFor(0.2f);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_EQ(GB.SCENE_ID, CS::SCENE_ID__MAIN_MENU);

  kit::BackButton(UtilsMirt::ParentOrCanvas()).OnPress(MakeOwner(), [&] { ++presses; });
  RunFor(0.6f);
  Tap("ButtonBack");
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(LastingRoot().Find("SceneTransitor/Tide")->IsActive());
}

}  // namespace
}  // namespace mirt
