/*
 * Plays a clip on the pieces in turn, from the end of the fall order back to its start, so that a
 * ripple shows which way they flow. It repeats after a pause and gives way as soon as the player
 * or a cascade is busy.
 */
#include "match3/play/direction_hints.h"

#include <algorithm>

#include "match3/board/field_board.h"
#include "match3/look/piece_view.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

constexpr float kSecondsBetweenRipples = 4;
constexpr float kSecondsPerCell = 0.05f;

bool FlowsOneWay(const Layout& layout) {
  const Coord first = layout[layout.Cells().front()].direction;
  return std::ranges::all_of(layout.Cells(),
                             [&](Coord at) { return layout[at].direction == first; });
}

std::string_view ClipFor(Coord direction) {
  if (direction.col == 0) return direction == kDown ? "flow-down" : "flow-up";
  return direction == kRight ? "flow-right" : "flow-left";
}

}  // namespace

Routine DirectionHints::Run() {
  for (;;) {
    co_await Seconds(kSecondsBetweenRipples);
    // The idle test comes first, as there is no board to ask for a layout on the map.
    if (!IsIdle() || FlowsOneWay(manager_.Field()->layout)) continue;
    const Layout& layout = manager_.Field()->layout;
    // With a last order of 8 the ripple takes nine steps, or 0.45 seconds. Idleness is tested
    // again before each step, so a swap cuts it short.
    for (int order = layout[layout.FallOrder().back()].orderInSequence; order >= 0 && IsIdle();
         --order) {
      Nudge(order);
      co_await Seconds(kSecondsPerCell);
    }
  }
}

bool DirectionHints::IsIdle() const { return manager_.IsPlaying() && !manager_.DragBlocked(); }

void DirectionHints::Nudge(int orderInSequence) const {
  const FieldBoard& board = *manager_.Field();
  for (const Item* item : board.GetItems()) {
    const Layout::Node& node = board.layout[item->square->at];
    if (node.orderInSequence == orderInSequence) item->View().Play(ClipFor(node.direction));
  }
}

}  // namespace mirt::match3
