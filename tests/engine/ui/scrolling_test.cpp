/*
 * Checks scrolling lists, the layouts that size their content, and paged views. Drags are given a
 * number of frames, so the same distance can be a slow pull or a fast swipe. The list holds 1000
 * of rows in a view of 400, which puts its offset between 0 at the top and 600 at the end.
 */
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/page_view.h"
#include "support/ui_test.h"

namespace mirt::ui {
namespace {

// Ten rows of 100 seen through a view of 400.
class ListTest : public UiTest {
 protected:
  ListTest() {
    list.Content().Add<Column>(LineOptions{.fitsContent = true});
    for (int i = 0; i < 10; ++i) {
      auto& button = list.Content().AddChild("Row", TopBand(0, 100)).Add<Button>();
      button.OnPress(button, [this, i] { pressed.push_back(i); });
    }
  }

  ScrollView& list = canvas.AddChild("List", Centre().Sized(400, 400)).Add<ScrollView>();
  std::vector<int> pressed;
};

TEST_F(ListTest, ADragFromAButtonScrollsAndPressesNothing) {
  Drag({0, -150}, {0, 50}, 20);
  EXPECT_FALSE(list.Content().Child(3).Get<Button>()->IsDown());
  // Holding still before letting go takes the speed out of the drag, so that the list stays near
  // 200 and does not coast on.
  Step(30);
  Up({0, 50});
  RunFor(1);
  EXPECT_NEAR(list.Offset(), 200, 15);
  // 150 is 50 below the top edge of the view; with the offset of 200 that is 250 into the content,
  // which is row 2. The tap at -250 falls outside the view.
  Tap({0, 150});
  Tap({0, -250});
  EXPECT_THAT(pressed, testing::ElementsAre(2));
}

TEST_F(ListTest, AFlingCoastsAndSettlesOnTheEndEvenInAPause) {
  SetTimeScale(0);
  Drag({0, -150}, {0, 150}, 5);
  Up({0, 150});
  RunFor(2);
  EXPECT_FLOAT_EQ(list.Offset(), 600);
}

TEST_F(ListTest, TheEndsGiveSoftlyAndTheWheelStaysInside) {
  Drag({0, 150}, {0, -350}, 10);
  EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
  Up({0, -350});
  RunFor(2);
  EXPECT_FLOAT_EQ(list.Offset(), 0);
  input::Wheel(Pixel({}), {0, -50});
  RunFor(2);
  EXPECT_FLOAT_EQ(list.Offset(), 600);
}

TEST_F(ListTest, JumpsBeforeTheFirstFrameAndFollowsShrinkingContent) {
  list.JumpTo(450);
  EXPECT_FLOAT_EQ(list.Offset(), 450);
  // The rising index works because destroyed rows keep their places among the children for now,
  // while the layout already leaves them out. Child 4 thus becomes the first row, centred at -50,
  // and six rows of 100 less the view of 400 leave an offset of 200.
  for (int i = 0; i < 3; ++i) list.Content().Child(i).Destroy();
  list.Content().Child(3).SetActive(false);
  list.Content().Get<Layout>()->Apply();
  EXPECT_FLOAT_EQ(list.Content().Child(4).LocalPosition().y, -50);
  RunFor(2);
  EXPECT_FLOAT_EQ(list.Offset(), 200);
}

TEST_F(UiTest, AGridWrapsAndResizesWithinAColumn) {
  SceneObject& column = canvas.AddChild("Column", Centre().Sized(400, 0));
  column.Add<Column>(LineOptions{.padding = 5, .fitsContent = true});
  SceneObject& grid = column.AddChild("Grid", Centre().Sized(350, 0));
  // Three cells with their gaps take 320 of the 350, and a fourth would need 430, so it wraps. Two
  // rows make 50 + 10 + 50 = 110, and the column's padding of 5 above and below makes 120.
  grid.Add<Grid>(GridOptions{.cell = {100, 50}, .spacing = {10, 10}, .fitsContent = true});
  Step();
  for (int i = 0; i < 4; ++i) grid.AddChild("Cell", {});
  Step();
  EXPECT_EQ(column.GetRect().Size(), Vec2(400, 120));
  EXPECT_EQ(grid.Child(3).LocalPosition(), Vec2(-110, -30));
}

TEST_F(UiTest, PagesTurnOnASwipeAndFallBackFromASlowPull) {
  auto& pages = canvas.AddChild("Pages", Centre().Sized(800, 400)).Add<PageView>();
  for (int i = 0; i < 3; ++i) pages.AddPage("Page");
  // The same 150 is pulled in 60 frames and then in 6: the speed, not the distance, turns the
  // page.
  Drag({}, {-150, 0}, 60);
  Up({-150, 0});
  RunFor(1.5f);
  EXPECT_FLOAT_EQ(pages.Offset(), 0);
  Drag({}, {-150, 0}, 6);
  Up({-150, 0});
  RunFor(1.5f);
  EXPECT_FLOAT_EQ(pages.Offset(), 800);
  pages.JumpToPage(7);
  EXPECT_EQ(pages.Page(), 2);
  EXPECT_FLOAT_EQ(pages.Offset(), 1600);
}

}  // namespace
}  // namespace mirt::ui
