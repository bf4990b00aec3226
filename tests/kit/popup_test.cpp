/*
 * Follows popups from opening to removal, with taps and the back key sent at awkward moments. A
 * popup frame gives access to its root, dim, panel and the popup that animates them. Closing is
 * not instant: the root lives on while the popup fades, and the tests look at what may happen in
 * that time.
 */
#include "engine/render/still_picture.h"
#include "engine/time/clock.h"
#include "kit/kit.h"
#include "support/ui_test.h"

namespace mirt::kit {
namespace {

using PopupTest = UiTest;

TEST_F(PopupTest, OpensInAPauseAndOutlastsCancelAll) {
  SetTimeScale(0);
  const auto frame = PopupFrame(canvas, "Popup", {.size = {900, 560}});
  Step();
  EXPECT_LT(frame.panel.Scale().x, 0.2f);
  // Cancelling all tweens must not leave the popup stuck half open, and the pause must not hold it
  // either.
  tween::CancelAll();
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(frame.dim.alpha, 0.85f);
  EXPECT_EQ(frame.panel.Scale(), Vec2(1));
}

TEST_F(PopupTest, ADoubleTapPaysOnceAndReachesNothingBehind) {
  int payments = 0;
  GreenButton(canvas, "Behind", {}).OnPress(canvas, [] { ADD_FAILURE(); }).OnBackKey();
  const auto frame = PopupFrame(canvas, "Popup", {.size = {900, 560}});
  // The handle turns false when the object goes, so it can be asked after the popup has been
  // removed, when a plain reference could not.
  const Handle<SceneObject> root = frame.root;
  OrangeButton(frame.panel, "Buy", {}).OnBackKey().OnPress(frame.popup, [&] {
    ++payments;
    frame.popup.Close();
  });
  RunFor(0.5f);
  // The first tap pays and starts the closing. The second tap, the back key and the tap 0.25
  // seconds later all meet a closing popup, which must neither pay again nor let them through to
  // the button behind.
  Tap();
  Tap();
  Key("Escape");
  RunFor(0.25f);
  Tap();
  EXPECT_EQ(payments, 1);
  EXPECT_TRUE(root);
  RunFor(0.1f);
  EXPECT_FALSE(root);
}

TEST_F(PopupTest, TheBackKeyClosesStackedPopupsOneByOne) {
  const auto lower = PopupFrame(canvas, "Lower", {.size = {900, 560}});
  const auto upper = PopupFrame(canvas, "Upper", {.size = {700, 400}});
  CloseButton(lower.panel);
  CloseButton(upper.panel);
  RunFor(0.5f);
  Key("Escape");
  EXPECT_TRUE(upper.popup.IsClosing());
  RunFor(0.5f);
  // Half a second after the key the upper popup has had time to go, and the same press must not
  // have closed the lower one too.
  EXPECT_FALSE(lower.popup.IsClosing());
  Key("Escape");
  EXPECT_TRUE(lower.popup.IsClosing());
}

TEST_F(PopupTest, ASheetWaitsBelowTheScreenAndRisesToItsPlace) {
  const auto frame = PopupFrame(canvas, "Sheet", {.size = {1400, 900}, .motion = kSheetMotion});
  // The delay can still be changed here because no frame has run yet. At 0.3 seconds the sheet is
  // waiting with its top edge below the screen; by 0.9 it has arrived.
  frame.popup.motion.delay = 0.4f;
  RunFor(0.3f);
  EXPECT_LT(frame.panel.GetRect().WorldBox().max.y, 0);
  RunFor(0.6f);
  EXPECT_NEAR(frame.panel.LocalPosition().y, 0, 0.01f);
}

TEST_F(PopupTest, ClosingBeforeTheFirstFrameShowsNothingAndEndsOnce) {
  const auto frame = PopupFrame(canvas, "Popup", {.size = {900, 560}});
  int closings = 0;
  // Connected to the canvas, which outlives the popup.
  frame.popup.closed.Connect(canvas, [&] { ++closings; });
  frame.popup.Close();
  frame.popup.Close();
  RunFor(0.2f);
  EXPECT_EQ(frame.dim.alpha, 0);
  RunFor(0.5f);
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(canvas.ChildCount(), 0);
}

// What lies under the dim holds still from when the dim has come until the popup closes, where the
// dim lets anything show.
TEST_F(PopupTest, HoldsWhatLiesUnderTheDimWhileItRests) {
  const auto holds = [](const FrameParts& frame) {
    return frame.root.Find("Behind")->Get<StillPicture>()->IsEnabled();
  };
  const auto frame = PopupFrame(canvas, "Popup", {.size = {900, 560}});
  const auto screen = PopupFrame(canvas, "Screen", {.motion = kScreenMotion});
  RunFor(0.3f);
  EXPECT_FALSE(holds(frame));
  RunFor(0.3f);
  EXPECT_TRUE(holds(frame));
  EXPECT_FALSE(holds(screen));
  // No frame runs between this and the check, so closing itself has to release the picture.
  frame.popup.Close();
  EXPECT_FALSE(holds(frame));
}

}  // namespace
}  // namespace mirt::kit
