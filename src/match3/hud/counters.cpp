/*
 * Keeps labels current by polling: a small component calls a reader function when it is enabled
 * and again in each late frame, and writes the result to its label. The life timer and the lives
 * bar are built on it, so they need no event when the lives change.
 */
#include "match3/hud/counters.h"

#include "core/localization/terms.h"
#include "core/utils/format.h"
#include "kit/tone_art.h"
#include "match3/economy/init_script.h"
#include "match3/menus/frame.h"

namespace mirt::match3 {
namespace {

class Counter : public Component {
 public:
  // The reader is kept and called as long as the component lives, so whatever it captures by
  // reference must live as long.
  Counter(Text& label, std::function<std::string()> read) : label_(label), read_(std::move(read)) {}

  void OnEnable() override { UpdateText(); }
  void OnLateFrame() override { UpdateText(); }

 private:
  void UpdateText() { label_->SetText(read_()); }

  Handle<Text> label_;
  std::function<std::string()> read_;
};

// Looked up anew on each read, so Instance must be set whenever a counter is enabled or updated.
const Lives& GetLives() { return InitScript::Instance->GetLives(); }

}  // namespace

Text& AddCounter(Text& label, std::function<std::string()> read) {
  label.Object().Add<Counter>(label, std::move(read));
  return label;
}

Text& AddLifeTimer(Text& label) {
  return AddCounter(label, [] {
    return GetLives().IsFull() ? ScriptLocalization::Full()
                               : UtilsMirt::FormatMinutesSeconds(GetLives().RestLifeTimer);
  });
}

SceneObject& AddLivesBar(SceneObject& parent, const Placement& place) {
  SceneObject& bar = kit::Glass(parent, "Lives", kit::OrSized(place, {260, 68}));
  AddLifeTimer(
      kit::Label(bar, "LifeTimer", ui::Inset(70, -4, 20, -4), {}, kit::kNumberText.Sized(40)));
  SceneObject& heart =
      kit::Picture(bar, "Heart", ui::Left(16, -2).Sized(100, 100), "icons/Heart"_sprite).Object();
  AddCounter(kit::Label(heart, "Lifes", ui::Centre(0, 4), {},
                        kit::OutlinedIn(kit::Tone::Red, kit::kNumberText)),
             [] { return std::to_string(GetLives().count); });
  return bar;
}

}  // namespace mirt::match3
