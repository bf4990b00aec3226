/*
 * Lays out the goals of the loaded level in a grid and gives each a view with picture, count and
 * tick. A view keeps the index of its counter and looks it up in the level manager whenever it
 * draws. Views for play compare the count in each late frame and redraw on a change; the others
 * keep what they showed when they were enabled. The texts for the task and the failure are chosen
 * from the same counters.
 */
#include "match3/hud/target_gui.h"

#include <algorithm>

#include "core/localization/localization.h"
#include "match3/menus/frame.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

constexpr float kViewSize = 150;
constexpr float kLargestViewScale = 1.15f;

struct TargetWords {
  Term task;
  Term failure;
};

// In the order of `TargetKind`.
constexpr TargetWords kWords[] = {
    {{"match3_goal_collect"}, {"match3_missed_collect"}},
    {{"match3_goal_treasure"}, {"match3_missed_treasure"}},
    {{"match3_goal_jelly"}, {"match3_missed_jelly"}},
    {{"match3_goal_crates"}, {"match3_missed_crates"}},
    {{"match3_goal_score"}, {"match3_missed_score"}},
    {{"match3_goal_ice"}, {"match3_missed_ice"}},
    {{"match3_goal_buried"}, {"match3_missed_buried"}},
};

std::vector<TargetCounter>& Counters() { return LevelManager::THIS->goals.TargetCounters; }

const TargetWords& WordsOf(const TargetCounter& goal) {
  // The kind is the index, so a new kind needs its row at the same place in the table.
  return kWords[static_cast<int>(goal.target.kind)];
}

std::string CountText(const TargetCounter& goal, TargetUse use) {
  // With 40 cells of which 28 are left, jelly shows 12/40 in play and a plain 40 in the preview.
  if (goal.target.kind != TargetKind::JellyBlock) return std::to_string(goal.GetCount());
  if (use == TargetUse::Preview) return std::to_string(goal.countALlsquares);
  return std::to_string(goal.GetCount()) + '/' + std::to_string(goal.countALlsquares);
}

// One goal's picture and count, which gives way to a tick.
class TargetGUI : public Component {
 public:
  TargetGUI(std::size_t index, TargetUse use) : index_(index), use_(use) {}

  void OnEnable() override { Show(); }
  void OnLateFrame() override {
    // A view whose goal is no longer in the list keeps its last look.
    if (use_ != TargetUse::Play || index_ >= Counters().size()) return;
    if (Counters()[index_].count == shown_) return;
    Show();
    Bump(*icon);
    if (check->IsActiveSelf()) PopIn(*check);
  }

  Handle<SceneObject> icon;
  Handle<SceneObject> check;
  Handle<Text> text;

 private:
  void Show() {
    const TargetCounter& goal = Counters()[index_];
    shown_ = goal.count;
    text->SetText(CountText(goal, use_));
    text->Object().SetActive(!goal.IsTotalTargetReached());
    check->SetActive(goal.IsTotalTargetReached());
  }

  std::size_t index_;
  TargetUse use_;
  int shown_ = 0;
};

SceneObject& AddTarget(SceneObject& group, Vec2 position, std::size_t index, TargetUse use) {
  TargetCounter& goal = Counters()[index];
  SceneObject& object =
      group.AddChild("Target" + std::to_string(index + 1),
                     ui::Centre(position.x, position.y).Sized(kViewSize, kViewSize));
  auto& view = object.Add<TargetGUI>(index, use);
  view.icon =
      kit::Picture(object, "Icon", ui::Centre(0, 16).Sized(108, 108), goal.extraObject).Object();
  const Color color = use == TargetUse::Result ? Color::Rgb(0xffb3b0) : kWhite;
  view.text = kit::Label(object, "Count", ui::Centre(0, -48).Sized(kViewSize, 64), {},
                         kit::kNumberText.Sized(48).Colored(color));
  view.check =
      kit::Picture(object, "Check", ui::Centre(22, -36).Sized(72, 72), "match3ui/Tick"_sprite)
          .Object();
  // Set for play alone, so that opening a popup does not draw the flying things away from the
  // board's own icon.
  if (use == TargetUse::Play) goal.TargetGui = view.icon;
  return object;
}

}  // namespace

float TargetCellSize(int count) {
  if (count > 4) return 130;
  // One goal gets 280, two get 140 each, and three or four get 150 because they stand in two rows.
  return count > 2 ? 150 : 280 / static_cast<float>(std::max(count, 1));
}

SceneObject& AddTargetGroup(SceneObject& parent, const Placement& place, TargetUse use) {
  SceneObject& group = parent.AddChild("Targets", place);
  // Holds indexes into the counters, since skipped goals leave holes. If goals 0 and 2 remain,
  // they fill cells 0 and 1 but still watch counters 0 and 2.
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < Counters().size(); ++i) {
    if (use != TargetUse::Remaining || !Counters()[i].IsTotalTargetReached()) shown.push_back(i);
  }
  // Without goals the number of columns would be 0, and the divisions below need at least 1.
  if (shown.empty()) return group;

  // Beside the board they stand in pairs; a popup has room for a row.
  const int count = static_cast<int>(shown.size());
  // In play, one goal takes one column, two to four take two, and five or more take three.
  const int columns = use == TargetUse::Play ? std::min(count, count > 4 ? 3 : 2) : count;
  // Rounds up, so 5 goals in 3 columns make 2 rows.
  const int rows = (count + columns - 1) / columns;
  const Vec2 room = group.GetRect().Size() / Vec2(columns, rows);
  const float cell =
      std::min({use == TargetUse::Play ? TargetCellSize(count) : room.y, room.x, room.y});
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int inRow = std::min(columns, count - row * columns);
    // Works in half cells from the middle, and centres a short last row by its own length. For 5
    // goals in 3 columns, x is -2, 0, 2 and then -1, 1, while y is 1 and then -1.
    const Vec2 at = Vec2(2 * (i % columns) - inRow + 1, rows - 1 - 2 * row) * (cell / 2);
    // A view is built at a size of 150 and scaled to its cell, but to no more than 172.5, however
    // much room there is.
    AddTarget(group, at, shown[i], use).SetScale(std::min(cell / kViewSize, kLargestViewScale));
  }
  return group;
}

std::string TargetDescription() {
  return Counters().empty() ? "" : WordsOf(Counters().front()).task();
}

std::string FailedDescription() {
  const auto missed = std::ranges::find_if_not(Counters(), &TargetCounter::IsTotalTargetReached);
  return missed == Counters().end() ? "" : WordsOf(*missed).failure();
}

}  // namespace mirt::match3
