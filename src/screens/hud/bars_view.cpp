/*
 * Builds the bars of the HUD and fills in their handles. Each builder has a default size for a
 * placement that brings none, puts the component on the root and adds a group beside it. The
 * values come later, from the components themselves.
 */
#include "kit/kit.h"
#include "screens/hud/bar_level.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/bar_score.h"

namespace mirt {
namespace {

// Shared by both currencies. Counter returns its text, so the root is found as the text's parent,
// and the icon by its child name "Icon"; a counter laid out otherwise would break both lookups.
template <class Bar>
Bar& BuildBarMoney(SceneObject& parent, std::string name, const Placement& place, Sprite icon) {
  Text& text = kit::Counter(parent, std::move(name), kit::OrSized(place, {300, 68}), icon);
  SceneObject& root = *text.Object().Parent();
  root.Add<ui::Group>();
  auto& bar = root.Add<Bar>();
  bar.text = text;
  bar.icon = root.Find("Icon");
  return bar;
}

}  // namespace

BarMoneyGreen& BuildBarMoneyGreen(SceneObject& parent, const Placement& place) {
  return BuildBarMoney<BarMoneyGreen>(parent, "BarMoneyGreen", place, "hud/Coin"_sprite);
}

BarMoneyYellow& BuildBarMoneyYellow(SceneObject& parent, const Placement& place) {
  auto& bar = BuildBarMoney<BarMoneyYellow>(parent, "BarMoneyYellow", place, "hud/Diamond"_sprite);
  // Kept in goButton so that HideButton can switch it off while the number stays.
  bar.goButton = kit::RoundButton(bar.Object(), "ButtonShop", ui::Right(8, -2).Sized(76, 76),
                                  kit::Glyph::Plus, kit::Tone::Green)
                     .OnPress(bar, &BarMoneyYellow::ActionButton);
  return bar;
}

BarLevel& BuildBarLevel(SceneObject& parent, const Placement& place) {
  SceneObject& root = parent.AddChild("BarLevel", kit::OrSized(place, {380, 56}));
  auto& bar = root.Add<BarLevel>();
  bar.cgBarLevel = root.Add<ui::Group>();
  // The 34 on the left leaves the end of the bar to the medal, which at 120 square is more than
  // twice the default height of 56.
  bar.sliderLevel = kit::ProgressBar(root, "Slider", ui::Inset(34, 0, 0, 0));
  auto& medal = kit::Picture(root, "Medal", ui::Left().Sized(120, 120), "hud/LevelMedal"_sprite);
  bar.textBarLevelLevel = kit::Label(medal.Object(), "Level", ui::Fill(24), {}, kit::kNumberText);
  return bar;
}

BarScore& BuildBarScore(SceneObject& parent, const Placement& place) {
  SceneObject& root = parent.AddChild("BarScore", kit::OrSized(place, {320, 52}));
  root.Add<ui::Group>();
  auto& bar = root.Add<BarScore>();
  bar.slider = kit::ProgressBar(root, "Slider", ui::Fill(), kit::Tone::Orange);
  kit::Picture(root, "Icon", ui::Left(-16).Sized(72, 72), "icons/Score"_sprite);
  // Both stars share one placement, so the filled one appears exactly where the empty one was.
  // Both are built switched on; BarScore::Init hides the filled one.
  const Placement goal = ui::Right(14, 3).Sized(78, 78);
  bar.goIcon = kit::Picture(root, "Goal", goal, "icons/StarEmpty"_sprite).Object();
  bar.goIconHighlight = kit::Picture(root, "GoalReached", goal, "icons/Star"_sprite).Object();
  return bar;
}

}  // namespace mirt
