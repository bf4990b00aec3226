/*
 * Builds small screens on a canvas and checks which faults are found in them. FaultsOfLooks judges
 * a screen as it stands, FaultsOfMotion judges where running tweens carry things, and Proofreader
 * gives a verdict on the texts of a whole screen. A test places its objects, calls Step so that
 * they are laid out and the tweens run, and then compares the reported faults. Sound neighbours
 * stand beside the faulty objects, so a check that reports too much fails as well.
 */
#include "tour/looks.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite_mask.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"
#include "tour/proofreader.h"

namespace mirt::tour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LooksTest : public UiTest {
 protected:
  Text& Label(SceneObject& parent, const Placement& place, float size = 40) {
    return parent.AddChild("Label", place).Add<Text>("Eight fish", TextStyle{}.Sized(size));
  }
};

TEST_F(LooksTest, ATextIsReadWholeAndLargeEnough) {
  struct Case {
    const char* what;
    Placement window;  // A clipping parent, in the canvas.
    Placement label;   // In the window.
    float size;
    const char* fault;  // Empty for none.
  };
  // The least size that passes is 28 canvas pixels. The narrow window is 120 wide around a label
  // of 400, so it cuts the text on both sides.
  const Case cases[] = {
      {"fits", ui::Centre().Sized(600, 200), ui::Centre().Sized(400, 60), 40, ""},
      {"at the least size", ui::Centre().Sized(600, 200), ui::Centre().Sized(400, 60), 28, ""},
      {"too small", ui::Centre().Sized(600, 200), ui::Centre().Sized(400, 60), 20,
       "20 canvas pixels high"},
      {"cut by its window", ui::Centre().Sized(120, 200), ui::Centre().Sized(400, 60), 40,
       "is cut by Canvas/Window"},
      {"cut by the screen", ui::Left().Sized(600, 200), ui::Centre().Sized(400, 60), 40,
       "cut by the edge of the screen"},
  };
  for (const Case& c : cases) {
    SceneObject& window = canvas.AddChild("Window", c.window);
    // Without the clip the window cannot cut anything, so the fault left to find is the edge of
    // the screen.
    if (std::string_view(c.what) != "cut by the screen") window.Add<ui::Clip>();
    Label(window, c.label, c.size);
    Step();
    const std::vector<std::string> faults = FaultsOfLooks();
    if (*c.fault) {
      EXPECT_THAT(faults, ElementsAre(HasSubstr(c.fault))) << c.what;
    } else {
      EXPECT_THAT(faults, IsEmpty()) << c.what;
    }
    // The window has to go before the next case, or its faults would be found again there.
    window.Destroy();
    Step();
  }
}

// A pulse is read where it began, however far through its course the screen is.
TEST_F(LooksTest, APulsingTextIsReadAtItsOwnSize) {
  Text& text = Label(canvas, ui::Centre().Sized(400, 60), 40);
  tween::Scale(text.Object(), 0.5f, 0.5f).PingPong();
  Step(20);
  // Makes sure the pulse is really under way. At its smallest, 0.5, the text would be 20 high and
  // be reported as too small.
  ASSERT_LT(text.Object().Scale().x, 0.8f);
  EXPECT_THAT(FaultsOfLooks(), IsEmpty());

  // One that waits to begin leaves its text where it rests, to be read there.
  tween::Cancel(text.Object());
  text.Object().SetScale(1);
  text.SetStyle(TextStyle{}.Sized(20));
  // The fault must name 20, the size at rest. At the pulse's full 1.2 it would be 24.
  tween::Scale(text.Object(), 1.2f, 0.5f).PingPong().Delay(10);
  Step();
  EXPECT_THAT(FaultsOfLooks(), ElementsAre(HasSubstr("20 canvas pixels high")));
}

TEST_F(LooksTest, AMaskedTextShowsOnlyWhereTheMaskIs) {
  Text& text = Label(canvas, ui::Centre().Sized(400, 60));
  text.masking = Masking::Inside;
  SpriteMask& mask = canvas.AddChild("Mask").Add<SpriteMask>();
  // The label reaches 200 to either side and 30 up and down, so this box holds it whole.
  mask.boxes = {{{-300, -100}, {300, 100}}};
  Step();
  EXPECT_THAT(FaultsOfLooks(), IsEmpty());

  // The box now ends at the middle of the label. Inside shows one half and Outside the other, so
  // either way the text is cut.
  mask.boxes = {{{-300, -100}, {0, 100}}};
  EXPECT_THAT(FaultsOfLooks(), ElementsAre(HasSubstr("is cut by a mask")));
  text.masking = Masking::Outside;
  EXPECT_THAT(FaultsOfLooks(), ElementsAre(HasSubstr("is cut by a mask")));
}

TEST_F(LooksTest, ASlicedPictureBroaderThanTheScreenDrawsItsEdgeAcrossIt) {
  auto& strip =
      canvas.AddChild("Strip", ui::Centre().Sized(2600, 300)).Add<ui::Image>("hud/Rail"_sprite);
  Step();
  EXPECT_THAT(FaultsOfLooks(), ElementsAre(HasSubstr("Strip draws an edge across the screen")));

  // As wide as the screen, its ends show; and a picture drawn to its own shape may bleed.
  strip.Object().GetRect().Place(ui::TopBand(-540, 300));
  Step();
  EXPECT_THAT(FaultsOfLooks(), IsEmpty());
}

// A text that its own box cannot hold at its smallest size, and a time cut short.
TEST_F(LooksTest, ATextFitsItsBoxAndShowsATimeWhole) {
  struct Case {
    const char* text;
    Vec2 room;
    bool isSound;
  };
  // In a time, the minutes and seconds need two digits but the hours may have one. The same
  // sentence then passes in a room 400 wide and fails in one 120 wide.
  const Case cases[] = {
      {"7:22:05", {400, 60}, true},
      {"17:22:5", {400, 60}, false},
      {"17:2:05", {400, 60}, false},
      {"Eight fish swim in the tank", {400, 60}, true},
      {"Eight fish swim in the tank", {120, 60}, false},
  };
  for (const Case& c : cases) {
    SceneObject& label = canvas.AddChild("Label", ui::Centre().Sized(c.room.x, c.room.y));
    label.Add<Text>(c.text, TextStyle{}.Sized(40));
    Step();
    // A new one for each case, so that no verdict carries over.
    Proofreader proofreader;
    proofreader.ReadScreen("shop");
    EXPECT_EQ(proofreader.IsContent(), c.isSound) << c.text << " in " << c.room.x;
    label.Destroy();
    Step();
  }
}

TEST_F(LooksTest, APanelThatHoldsOneLargePieceHoldsItInItsMiddle) {
  canvas.AddChild("Panel", ui::Centre().Sized(800, 400)).Add<ui::Image>("hud/Rail"_sprite);
  // The picture is a child of the canvas, not of the panel: it counts as held because it lies
  // within the panel's area.
  auto& piece =
      canvas.AddChild("Picture", ui::Centre().Sized(400, 300)).Add<ui::Image>("hud/Rail"_sprite);
  Step();
  EXPECT_THAT(FaultsOfLooks(), IsEmpty());

  // The picture now spans -380 to 20. It is still inside the panel, which reaches 400 to either
  // side, but the right part is left empty.
  piece.Object().GetRect().Place(ui::Centre(-180, 0).Sized(400, 300));
  Step();
  EXPECT_THAT(FaultsOfLooks(), ElementsAre(HasSubstr("Panel holds only Canvas/Picture")));

  // A second piece beside it fills the rest.
  Label(canvas, ui::Centre(200, 0).Sized(300, 60));
  Step();
  EXPECT_THAT(FaultsOfLooks(), IsEmpty());
}

TEST_F(LooksTest, APulseMustKeepTextsOnTheScreenAndInTheirPanel) {
  auto& panel =
      canvas.AddChild("Panel", ui::Centre().Sized(800, 400)).Add<ui::Image>("hud/Rail"_sprite);
  SceneObject& inner = panel.Object().AddChild("Badge", ui::Centre().Sized(300, 100));
  Label(inner, ui::Fill());
  SceneObject& low = canvas.AddChild("Low", ui::Bottom(0, 30).Sized(300, 60));
  Label(low, ui::Fill());
  // At 1.2 the badge is 360 by 120 and stays well inside the panel of 800 by 400. The panel's own
  // turning carries the label along and is no fault.
  tween::Scale(inner, 1.2f, 0.5f).PingPong();
  tween::Scale(low, 1.2f, 0.5f).PingPong();
  tween::Rotate(panel.Object(), 360, 4).Loop();
  Step(3);
  EXPECT_THAT(FaultsOfMotion(), IsEmpty());

  // Five times 300 by 100 is 1500 by 500, more than the panel in both directions.
  tween::Scale(inner, 5, 0.5f).PingPong();
  tween::Scale(low, 2, 0.5f).PingPong();
  Step(3);
  EXPECT_THAT(FaultsOfMotion(), ElementsAre(HasSubstr("Badge/Label is carried out of Canvas/Panel"),
                                            HasSubstr("Low/Label is carried off the screen")));
  tween::Cancel(inner);
  tween::Cancel(low);
  // Back to its own size, so that the next checks do not start from a stretched label.
  low.SetScale(1);
  Step();

  // A button's plate is pressed, and must stay on the screen; a figure may bob past its edge.
  SceneObject& slot = canvas.AddChild("Slot", ui::Bottom(0, 30).Sized(200, 60));
  slot.Add<ui::Image>("hud/Rail"_sprite);
  SceneObject& figure = canvas.AddChild("Figure", ui::Top(0, -30).Sized(200, 60));
  figure.Add<ui::Image>("hud/Rail"_sprite);
  // A wheel that only turns stays where it is, though the box around it grows.
  SceneObject& wheel = panel.Object().AddChild("Wheel", ui::Right(-10, 0).Sized(300, 300));
  wheel.Add<ui::Image>("hud/Rail"_sprite);
  wheel.Add<ui::Button>();
  // Turned by an eighth, a square of 300 needs a box about 424 high, more than the panel's 400.
  // That growth must not be reported, even though the wheel is a button.
  tween::Rotate(wheel, 360, 4).Loop();
  tween::Scale(slot, 2, 0.5f).PingPong();
  tween::Scale(figure, 2, 0.5f).PingPong();
  Step(3);
  EXPECT_THAT(FaultsOfMotion(), IsEmpty());
  // Nothing but the button is added, so it alone turns the slot's pulse into a fault.
  slot.Add<ui::Button>();
  EXPECT_THAT(FaultsOfMotion(), ElementsAre(HasSubstr("Slot is carried off the screen")));
  // The label is in the middle of a pulse again, so a look that moved it and did not put it back
  // would show in its scale.
  tween::Scale(low, 2, 0.5f).PingPong();
  Step(3);

  // Looking leaves everything where it was.
  const Vec2 scale = low.Scale();
  FaultsOfMotion();
  EXPECT_EQ(low.Scale(), scale);
  // Pulses and endless turns do not count as settling, or a screen with one would never be ready.
  // A plain tween towards a new scale does count.
  EXPECT_FALSE(IsSettling());
  tween::Scale(low, 1, 0.5f);
  EXPECT_TRUE(IsSettling());
}

}  // namespace
}  // namespace mirt::tour
