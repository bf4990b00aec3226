/*
 * Arranges children in a line or a grid, or sizes an object to its text, when a snapshot of sizes
 * differs from the last one. Refresh walks nested layouts from the inside out, as an outer
 * arrangement depends on the sizes that inner ones settle on. Subclasses supply Arrange, and read
 * the children through Items.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace mirt::ui {
namespace {

constexpr float kBoundless = 100'000;

// The share of the spare room that goes before the items.
float ShareBefore(Gather gather) { return static_cast<float>(gather) / 2; }

// Layouts count from the top left with y down, as one reads.
Vec2 PositionFor(SceneObject& item, Vec2 corner) {
  // With a parent of 200 by 100 and an item of 40 by 20, both centred on their origins, corner
  // (10, 5) gives (-70, 35): the item's left edge is at -90 and its top at 45.
  const Box parent = item.Parent()->GetRect().LocalBox();
  const Box own = item.GetRect().LocalBox();
  return {parent.min.x + corner.x - own.min.x, parent.max.y - corner.y - own.max.y};
}

void SetLength(Rect& rect, int axis, float length) {
  Vec2 size = rect.Size();
  size[axis] = length;
  rect.SetSize(size);
}

}  // namespace

void Layout::Apply() { Refresh(true); }

void Layout::Refresh(bool isForced) {
  const auto refreshInner = [&] {
    for (int i = 0; i < Object().ChildCount(); ++i) {
      auto* inner = Object().Child(i).Get<Layout>();
      if (inner && inner->IsEnabled()) inner->Refresh(isForced);
    }
  };
  refreshInner();
  if (!isForced && !IsStale()) return;
  Arrange();
  // Measured after arranging, so that the layout's own resizing doesn't count as a change at the
  // next frame.
  arranged_ = Measure();
  // Arranging may have resized them.
  isForced = false;
  // The lambda holds isForced by reference, so this pass arranges only inner layouts that are
  // stale.
  refreshInner();
}

std::vector<SceneObject*> Layout::Items() const {
  std::vector<SceneObject*> items = Object().Children();
  std::erase_if(items, [](const SceneObject* item) {
    return !item->IsActiveSelf() || item->IsDoomed() || !item->FindRect();
  });
  return items;
}

std::vector<Layout::Measured> Layout::Measure() const {
  std::vector<Measured> sizes{{Object().GetLife(), Object().GetRect().Size()}};
  for (SceneObject* item : Items()) sizes.push_back({item->GetLife(), item->GetRect().Size()});
  return sizes;
}

void Line::Arrange() {
  const int along = static_cast<int>(axis_);
  const int across = 1 - along;
  const std::vector<SceneObject*> items = Items();
  // The loop adds one spacing too many, taken off here in advance. Items of 50 and 70 with spacing
  // 10 and padding 5 make 140.
  float length = 2 * options.padding - (items.empty() ? 0 : options.spacing);
  for (SceneObject* item : items) length += item->GetRect().Size()[along] + options.spacing;
  if (options.fitsContent) SetLength(Object().GetRect(), along, length);

  const Vec2 room = Object().GetRect().Size();
  Vec2 corner;
  corner[along] = options.padding + (room[along] - length) * ShareBefore(options.along);
  for (SceneObject* item : items) {
    const Vec2 size = item->GetRect().Size();
    corner[across] = (room[across] - size[across]) * ShareBefore(options.across);
    item->SetLocalPosition(PositionFor(*item, corner));
    corner[along] += size[along] + options.spacing;
  }
}

void Grid::Arrange() {
  const std::vector<SceneObject*> items = Items();
  const int count = static_cast<int>(items.size());
  const Vec2 pitch = options.cell + options.spacing;
  const float width = Object().GetRect().Size().x;
  // The last column needs no spacing after it, hence the one added: a width of 320 with cells of
  // 100 and spacing 10 fits 330 / 110 = 3.
  const int fitting = FloorToInt((width - 2 * options.padding + options.spacing.x) / pitch.x);
  const int columns = options.columns > 0 ? options.columns : std::max(fitting, 1);
  const int rows = (count + columns - 1) / columns;
  const Vec2 block = Vec2(columns, rows) * pitch - options.spacing;
  if (options.fitsContent) {
    // Without items the block's height is minus one spacing, which must not eat into the padding.
    SetLength(Object().GetRect(), 1, std::max(block.y, 0.0f) + 2 * options.padding);
  }

  const Vec2 first{(width - block.x) / 2, options.padding};
  for (int i = 0; i < count; ++i) {
    items[i]->GetRect().SetSize(options.cell);
    items[i]->SetLocalPosition(
        PositionFor(*items[i], first + Vec2(i % columns, i / columns) * pitch));
  }
}

bool FitToText::IsStale() const {
  const Text* text = Object().Get<Text>();
  // A new text need not change any rectangle, so the sizes alone would miss it.
  return Layout::IsStale() || (text && text->GetText() != fitted_);
}

void FitToText::Arrange() {
  const Text* text = Object().Get<Text>();
  if (!text) return;
  fitted_ = text->GetText();
  const int axis = static_cast<int>(axis_);
  // The text is measured with ample room along the axis, so the old length can't limit the result.
  SetLength(Object().GetRect(), axis, kBoundless);
  // A box of exactly the text's size might round to one that makes it wrap or shrink.
  SetLength(Object().GetRect(), axis, std::ceil(text->UsedSize()[axis]) + 1);
}

}  // namespace mirt::ui
