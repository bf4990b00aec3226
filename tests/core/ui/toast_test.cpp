/*
 * Checks how long a gameplay toast keeps others out, what frees its place early, and that a
 * localized label is renewed while its object is inactive.
 */
#include "core/ui/toast.h"

#include "core/localization/localize.h"
#include "kit/kit.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

using UtilsMirt::ShowToastGameplay;
using ToastTest = StageTest;

TEST_F(ToastTest, DropsOthersUntilItHasGone) {
  EXPECT_TRUE(ShowToastGameplay("First", 5));
  // A toast given 5 seconds holds its place for about 7.5: the next is refused at 7.4 and accepted
  // at 7.6.
  RunFor(7.4f);
  EXPECT_FALSE(ShowToastGameplay("Second", 5));
  RunFor(0.2f);
  EXPECT_TRUE(ShowToastGameplay("Third", 5));
}

TEST_F(ToastTest, IsFreeAgainWhenItsScreenIsHiddenOrDestroyed) {
  SceneObject& screen = UtilsMirt::ParentOrCanvas().AddChild("Screen", ui::Fill());
  ShowToastGameplay("First", 5, false, &screen);
  // No frame passes between hiding and showing, so the toast has to end at the hiding itself.
  screen.SetActive(false);
  screen.SetActive(true);
  EXPECT_FALSE(GB.toastGameplay->IsActive());
  EXPECT_TRUE(ShowToastGameplay("Second", 5, false, &screen));
  screen.Destroy();
  Step();
  EXPECT_TRUE(ShowToastGameplay("Third", 5));
}

using LocalizeTest = StageTest;

TEST_F(LocalizeTest, ALabelFollowsTheLanguageEvenWhileHidden) {
  Text& label = kit::Label(UtilsMirt::ParentOrCanvas(), "Label", {});
  Localize(label, [] { return std::string(CurrentLanguage()); }).Object().SetActive(false);
  SetLanguage("fr");
  EXPECT_EQ(label.GetText(), "fr");
  SetLanguage("en");
}

}  // namespace
}  // namespace mirt
