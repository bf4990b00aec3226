/*
 * Checks how the ready-made interface pieces behave and look. Two tests press buttons and tabs;
 * the last one builds a sample screen with the two helpers, lets it settle, looks for text that
 * does not fit and takes a picture. A piece or style added to a helper is covered by that last
 * test without further code.
 */
#include <cstdlib>

#include "engine/window/capture.h"
#include "kit/kit.h"
#include "support/ui_test.h"

namespace mirt::kit {
namespace {

using PiecesTest = UiTest;

TEST_F(PiecesTest, ASmallButtonDipsAtOnceAndKeepsAFingersRoom) {
  const auto small = RoundButton(canvas, "Small", ui::Centre().Sized(60, 60), Glyph::Plus);
  std::string events;
  small.OnPress(canvas, [&] { events += "action "; });
  Pressed().Connect(canvas, [&] { events += "hook"; });
  // The button reaches only 30 from its centre, so a press at 42 lies outside its bounds and still
  // has to count.
  Down({42, 42});
  EXPECT_LT(small.face.Scale().x, 0.95f);
  Up({42, 42});
  RunFor(0.3f);
  // The button's own action runs before the hook that all buttons share, so a hook sees what the
  // action has done.
  EXPECT_EQ(events, "action hook");
  EXPECT_EQ(small.face.Scale(), Vec2(1));
}

TEST_F(PiecesTest, TabsShareTheStripAndReportOnlyAChange) {
  TabBar& tabs = Tabs(canvas, "Tabs", {});
  for (const char* name : {"Fish", "Pets", "Scenes"}) tabs.AddTab(name, name);
  std::vector<int> changes;
  tabs.OnChange(tabs, [&](int index) { changes.push_back(index); });
  // The first tab is already chosen, so the tap at -300 reports nothing, and neither does the
  // second tap at 300.
  for (const float x : {-300.0f, 300.0f, 300.0f, 0.0f}) Tap({x, 0});
  EXPECT_THAT(changes, testing::ElementsAre(2, 1));
}

void AddPanelSamples(SceneObject& screen) {
  SceneObject& panel = Panel(screen, "Panel", ui::Centre(-400, 30).Sized(1060, 860));
  Title(panel, "Treasure Shop");
  CloseButton(panel);
  TabBar& tabs = Tabs(panel, "Tabs", ui::TopBand(-135, 96, kPanelMargin));
  for (const char* name : {"Fish", "Pets", "Scenes"}) tabs.AddTab(name, name);

  SceneObject& inset = Inset(panel, "Inset", ui::TopLeft(330, -370).Sized(550, 340));
  // At most three cells of 156 fit side by side in 550, so the nine samples need at least three
  // rows, 570 in height. That is more than the inset's 340, which shows the grid cut off and
  // scrollable.
  auto& grid = ScrollGrid(inset, "Grid", ui::Fill(4), {156, 190});
  for (int i = 0; i < 9; ++i) {
    CellButton& cell = Cell(grid.Content(), "Cell");
    Picture(cell.Face(), "Icon", ui::Inset(20, 16, 20, 70), "icons/GiftClosed"_sprite);
    Pill(cell.Face(), "Price", ui::Bottom(0, 44).Sized(120, 44), "1,200", Tone::Green);
    // The remainder runs through the states 0, 1 and 2, so each of them appears three times.
    cell.SetState(static_cast<CellButton::State>(i % 3));
  }
  Label(panel, "Heading", ui::TopRight(-240, -230), "Heading", kHeadingText);
  ScrollText(panel, "Story", ui::TopRight(-240, -370).Sized(390, 200), kSmallText)
      .SetText(
          "A cheerful swimmer that drops a coin whenever it has been well fed, and a pearl "
          "on its birthday. It likes company and clean water.");
  Toggle(panel, "On", ui::TopRight(-330, -520)).Show(true);
  Toggle(panel, "Off", ui::TopRight(-150, -520));
  Slider(panel, "Slider", ui::BottomLeft(300, 250)).Show(0.6f);
  auto& field = InputField(panel, "Field", ui::BottomRight(-280, 235).Sized(440, 90));
  field.SetText("Bubbles");
  // Focus comes last so that the picture shows the field as it looks while someone types.
  field.Focus();

  SceneObject& row = Row(panel, "Buttons", ui::Bottom(0, 115));
  RedButton(row, "Red", ui::Centre().Sized(280, 0), "Cancel");
  OrangeButton(row, "Orange", ui::Centre().Sized(280, 0), "250")
      .WithIcon({"items/Coin2"_sprite, 1.5f});
  GreenButton(row, "Green", {}, "Play").WithIcon(Glyph::Play);
}

void AddLooseSamples(SceneObject& screen) {
  Counter(screen, "Coins", ui::TopRight(-560, -70), {"items/Coin2"_sprite, 1.5f}).SetText("1,245");
  StarRow(screen, "Stars", ui::TopRight(-200, -70)).SetLit(2);
  SceneObject& glyphs = screen.AddChild("Glyphs", ui::TopRight(-400, -360).Sized(780, 440));
  glyphs.Add<ui::Grid>(ui::GridOptions{.cell = {104, 104}, .spacing = {14, 8}});
  // The loop takes Lock for the last glyph; one declared after it would be left out of the sample.
  // Six cells of 104 with gaps of 14 take 694 of the 780, so the twelve round buttons fill two
  // rows before the square ones begin. Both functions need the same signature to be chosen between
  // like this.
  for (int i = 0; i <= static_cast<int>(Glyph::Lock); ++i) {
    (i < 12 ? RoundButton : SquareButton)(glyphs, "Glyph", {}, static_cast<Glyph>(i),
                                          static_cast<Tone>(i % 5));
  }
  SpeechBubble(screen, "Speech", ui::Right(-480, -150).Sized(500, 160)).SetText("Feed the fish!");
  const auto gift = PictureButton(screen, "Gift", ui::Right(-120, -150), "icons/GiftOpen"_sprite);
  Badge(gift.face, "Badge", ui::TopRight(-14, -14), "3");
  ProgressBar(screen, "Bar", ui::Right(-540, -290)).SetProgress(14, 20);
  // A nearly empty bar shows whether its filled end still has a proper shape at 2 percent.
  ProgressBar(screen, "Low", ui::Right(-180, -290).Sized(260, 0), Tone::Orange).SetFraction(0.02f);
  BlueButton(screen, "Off", ui::BottomRight(-590, 130), "Not yet").button.SetInteractable(false);
  auto& pages = Pages(screen, "Pages", ui::BottomRight(-220, 140).Sized(360, 130));
  for (int i = 0; i < 3; ++i) {
    Label(Glass(pages.AddPage("Page"), "Glass", ui::Fill()), "Text", {}, "Page", kPictureText);
  }
  auto& dial =
      Picture(screen, "Dial", ui::BottomLeft(80, 70).Sized(100, 100), "kit/RoundRed"_sprite);
  dial.sweep = ui::Sweep::Clockwise;
  dial.fill = 0.7f;
  Label(screen, "Title", ui::Bottom(-400, 70), "Level 1-3", kTitleText);
}

// With KIT_SAMPLE set to a file name, it also leaves a picture of the whole kit there.
TEST_F(PiecesTest, EveryPieceHasItsArtAndRoomForItsWords) {
  SceneObject& screen = Screen(SceneRoot(), "Sample");
  Backdrop(screen, "menu/Backdrop"_sprite);
  AddPanelSamples(screen);
  AddLooseSamples(screen);
  // The texts are measured only after the layouts have had frames in which to place and size them.
  Step(2);
  for (const Text* text : screen.GetAllBelow<Text>()) {
    EXPECT_FALSE(text->Overflows()) << text->Object().Path();
  }
  const std::optional<Bitmap> picture = CaptureScreen();
  // An assertion that ends the test, since the picture is dereferenced next.
  ASSERT_TRUE(picture);
  if (const char* path = std::getenv("KIT_SAMPLE")) EXPECT_TRUE(WritePng(path, *picture));
}

}  // namespace
}  // namespace mirt::kit
