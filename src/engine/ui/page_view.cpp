/*
 * Adds pages to a scroll view: page n rests at n times the page width plus spacing. TurnTo is the
 * shared step; it updates the padding, clamps the page, reports a change and returns the offset to
 * jump or glide to.
 */
#include "engine/ui/page_view.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"

namespace mirt::ui {
namespace {

// A drag that ends faster than this, in pixels a second, turns the page however short it was.
constexpr float kSwipeSpeed = 330;

}  // namespace

void PageView::OnAttach() {
  ScrollView::OnAttach();
  row_ = Content().Add<Row>(LineOptions{.spacing = spacing_, .fitsContent = true});
}

SceneObject& PageView::AddPage(std::string name) {
  return Content().AddChild(std::move(name), {.size = Object().GetRect().Size()});
}

int PageView::PageCount() const { return static_cast<int>(row_->Items().size()); }

float PageView::PageWidth() const {
  const std::vector<SceneObject*> pages = row_->Items();
  return pages.empty() ? ViewLength() : pages.front()->GetRect().Size().x;
}

void PageView::CentreEnds() {
  // Equal padding lets the end pages reach the middle. A view of 400 with pages of 300 gets 50 on
  // each side.
  const float padding = (ViewLength() - PageWidth()) / 2;
  if (std::exchange(row_->options.padding, padding) != padding) row_->Apply();
}

float PageView::TurnTo(int page) {
  CentreEnds();
  page = Clamp(page, 0, std::max(PageCount() - 1, 0));
  if (std::exchange(page_, page) != page) pageChanged.Emit(page);
  return static_cast<float>(page_) * (PageWidth() + spacing_);
}

void PageView::JumpToPage(int page) { JumpTo(TurnTo(page)); }

void PageView::GlideToPage(int page) { GlideTo(TurnTo(page)); }

void PageView::OnFrame() {
  // Pages may have come or gone.
  TurnTo(page_);
  ScrollView::OnFrame();
}

void PageView::OnDragEnd(const PointerEvent& event) {
  ScrollView::OnDragEnd(event);
  // With pages of 300 and spacing 20, offset 350 is place 1.09: a slow release settles on page 1,
  // a fast one forwards on page 2. The lower bound of 1 avoids dividing by zero.
  const float place = Offset() / std::max(PageWidth() + spacing_, 1.0f);
  if (Speed() > kSwipeSpeed) return GlideToPage(CeilToInt(place));
  if (Speed() < -kSwipeSpeed) return GlideToPage(FloorToInt(place));
  GlideToPage(RoundToInt(place));
}

void PageView::OnWheel(const PointerEvent& event) {
  const float notches = event.delta.x - event.delta.y;
  if (notches != 0) GlideToPage(page_ + (notches > 0 ? 1 : -1));
}

}  // namespace mirt::ui
