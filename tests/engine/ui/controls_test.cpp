/*
 * Drives buttons, toggles, sliders and input fields with simulated taps, drags and keys, and
 * checks what they report. Places are measured from the middle of the canvas, so a Tap() without
 * one hits what is centred. Buttons append their names to one shared string, which thus records
 * who was pressed and in what order.
 */
#include "engine/input/keys.h"
#include "engine/ui/group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/ui_test.h"

namespace mirt::ui {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
 protected:
  Button& AddButton(SceneObject& parent, const std::string& name, float x = 0) {
    auto& button = parent.AddChild(name, Centre(x).Sized(200, 100)).Add<Button>();
    return button.OnPress(button, [this, name] { presses += name; });
  }

  std::string presses;
};

TEST_F(ControlsTest, APressFollowsScaleAndMirrorAndMissesWhatHasNoArea) {
  SceneObject& holder = canvas.AddChild("Holder", Fill());
  AddButton(holder, "A", 300);
  // Mirroring x carries the button from 300 to -300, so a tap at 300 misses; half the scale brings
  // its centre to 150. A scale of 0 on either axis leaves no area, even for a tap right on the
  // centre.
  const struct {
    Vec2 scale;
    Vec2 tap;
    const char* presses;
  } cases[] = {{{1, 1}, {300, 0}, "A"},    {{-1, 1}, {300, 0}, ""}, {{-1, -1}, {-300, 0}, "A"},
               {{0.5f, 1}, {150, 0}, "A"}, {{0, 0}, {0, 0}, ""},    {{1, 0}, {300, 0}, ""}};
  for (const auto& row : cases) {
    presses.clear();
    holder.SetScale(row.scale);
    Tap(row.tap);
    EXPECT_EQ(presses, row.presses) << row.scale.x << ", " << row.scale.y;
  }
}

TEST_F(ControlsTest, ClipsAndGroupsDecideWhoGetsAPress) {
  AddButton(canvas, "Behind");
  SceneObject& window = canvas.AddChild("Window", Centre().Sized(100, 100));
  window.Add<Clip>();
  auto& group = window.Add<Group>();
  Button& front = AddButton(window, "Front");
  Tap();
  // The window clips the 200 wide Front to 50 on either side, so a tap at 80 goes to Behind.
  Tap({80, 0});
  EXPECT_EQ(std::exchange(presses, ""), "FrontBehind");

  // A button or group that is not interactable still keeps the press from Behind; it gets through
  // once takesPointer is off.
  front.SetInteractable(false);
  Tap();
  front.SetInteractable(true);
  group.isInteractable = false;
  Tap();
  EXPECT_EQ(presses, "");

  group.takesPointer = false;
  Tap();
  EXPECT_EQ(presses, "Behind");
}

TEST_F(ControlsTest, TheBackKeyPressesOnlyTheTopmostButtonWithinReach) {
  AddButton(canvas, "A", -300).OnBackKey();
  Button& second = AddButton(canvas, "B", 300).OnBackKey();
  AddButton(canvas, "Unmarked");
  // Unmarked was added last but never asked for the back key, so B answers first, then A once B is
  // hidden, and nobody under the cover.
  Key("Escape");
  second.Object().SetActive(false);
  Key("Escape");
  canvas.AddChild("Cover", Fill()).Add<Blocker>();
  Key("Escape");
  EXPECT_EQ(presses, "BA");
}

TEST_F(ControlsTest, AToggleReportsOnlyRealChanges) {
  auto& toggle = canvas.AddChild("Toggle", Fill()).Add<Toggle>();
  std::vector<bool> changes;
  toggle.OnChange(toggle, [&](bool isOn) { changes.push_back(isOn); });
  toggle.Show(true);
  toggle.SetOn(true);
  Tap();
  Tap();
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ControlsTest, ASliderSnapsToItsStepsAndStopsAtItsEnds) {
  auto& slider =
      canvas.AddChild("Slider", Centre().Sized(500, 90)).Add<Slider>(SliderRange{20, 60, 5}, 50);
  std::vector<float> changes;
  slider.OnChange(slider, [&](float value) { changes.push_back(value); });
  Tap({10, 0});
  // Both 10 and -10 are near the middle of the range and snap to 40, so touching down again
  // reports nothing; the pull far past the end reports 60 once.
  Drag({-10, 0}, {900, 400}, 1);
  Up({900, 400});
  slider.SetValue(22.5f);
  EXPECT_THAT(changes, ElementsAre(40, 60, 20));
}

TEST_F(ControlsTest, AFieldCountsCharactersAndGivesTheKeyboardBack) {
  auto& field = canvas.AddChild("Field", Centre().Sized(600, 90)).Add<InputField>();
  field.characterLimit = 5;
  field.submitted.Connect(field, [&] { presses += field.GetText(); });
  input::Text("unheard");
  Tap();
  // The line break is dropped, and an e with its accent counts as one character, so five fit and
  // xyz is cut. Backspace then takes letter and accent together.
  input::Text("<b>\n魚e\u0301xyz");
  Step();
  EXPECT_EQ(field.GetText(), "<b>魚e\u0301");
  Key("Backspace");
  Key("Return");
  EXPECT_EQ(presses, "<b>魚");

  EXPECT_TRUE(IsTyping());
  field.Object().Destroy();
  Step();
  EXPECT_FALSE(IsTyping());
}

}  // namespace
}  // namespace mirt::ui
