/*
 * Makes the scrolling pieces: lists, grids, long text and swiped pages. Each is an engine view
 * with a small component beside its content that reads the view every frame and shows the
 * position, as a thumb or as dots. Items go into the view's `Content()`, whose layout component
 * lines them up, while the thumb is a child of the view's own object and so stays out of that
 * line.
 */
#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/place.h"
#include "kit/basics.h"
#include "kit/controls.h"

namespace mirt::kit {
namespace {

constexpr float kListPadding = 14;
constexpr float kThumbBreadth = 12;
constexpr float kShortestThumb = 56;
constexpr float kDotSide = 28;

// The mark at the edge of a list that tells which part of it is in view.
class ScrollThumb : public ui::Image {
 public:
  explicit ScrollThumb(ui::ScrollView& view) : Image("kit/Thumb"_sprite), view_(view) {}

  void OnStart() override { OnLateFrame(); }
  // The thumb is to its track as the view is to the whole content. With a view of 628 and 628 more
  // to scroll, the track is 600, the thumb 300, and its centre runs from -150 to 150.
  void OnLateFrame() override {
    const float most = view_->MaxOffset();
    // Hidden by its alpha and not switched off, so that this method goes on running and can show
    // it once the content has grown.
    color.a = most > 0 ? 1 : 0;
    // Also keeps the division by `most` below from meeting a zero.
    if (most <= 0) return;
    const float view = view_->ViewLength();
    const float track = view - 2 * kListPadding;
    const float length = std::max(track * view / (view + most), kShortestThumb);
    // The clamp holds the thumb on its track while the offset is beyond either end.
    const float along = (Clamp01(view_->Offset() / most) - 0.5f) * (track - length);
    // `along` grows towards the end of the list, which is downwards in a vertical one, hence the
    // minus.
    Object().GetRect().Place(view_->GetAxis() == ui::Axis::Vertical
                                 ? ui::Right(-kThumbBreadth, -along).Sized(kThumbBreadth, length)
                                 : ui::Bottom(along, kThumbBreadth).Sized(length, kThumbBreadth));
  }

 private:
  Handle<ui::ScrollView> view_;
};

class PageDots : public Component {
 public:
  explicit PageDots(ui::PageView& pages) : pages_(pages) {}

  void OnStart() override { OnFrame(); }
  void OnFrame() override {
    // The dots are not below the view's object but beside it, so the view may be gone before them.
    if (!pages_) return;
    const int count = pages_->PageCount();
    // Dots are only ever added. When pages go, the spare dots are switched off below and used
    // again later. Every child here has to be a dot, as the loop takes an image from each.
    while (Object().ChildCount() < count) {
      Picture(Object(), "Dot", ui::Centre().Sized(kDotSide, kDotSide));
    }
    for (int i = 0; i < Object().ChildCount(); ++i) {
      SceneObject& dot = Object().Child(i);
      // A single page shows no dot at all.
      dot.SetActive(count > 1 && i < count);
      dot.Get<ui::Image>()->SetSprite(i == pages_->Page() ? "kit/DotLit"_sprite : "kit/Dot"_sprite);
    }
  }

 private:
  Handle<ui::PageView> pages_;
};

ui::ScrollView& ViewWithThumb(SceneObject& parent, std::string name, const Placement& place,
                              ui::Axis axis) {
  auto& view = parent.AddChild(std::move(name), place).Add<ui::ScrollView>(axis);
  view.Object().AddChild("Thumb").Add<ScrollThumb>(view);
  return view;
}

}  // namespace

ui::ScrollView& ScrollList(SceneObject& parent, std::string name, const Placement& place,
                           ui::Axis axis, float spacing) {
  ui::ScrollView& view = ViewWithThumb(parent, std::move(name), place, axis);
  const ui::LineOptions options{.spacing = spacing, .padding = kListPadding, .fitsContent = true};
  if (axis == ui::Axis::Vertical) {
    view.Content().Add<ui::Column>(options);
  } else {
    view.Content().Add<ui::Row>(options);
  }
  return view;
}

ui::ScrollView& ScrollGrid(SceneObject& parent, std::string name, const Placement& place, Vec2 cell,
                           float spacing) {
  ui::ScrollView& view = ViewWithThumb(parent, std::move(name), place, ui::Axis::Vertical);
  view.Content().Add<ui::Grid>(ui::GridOptions{
      .cell = cell, .spacing = Vec2(spacing), .padding = kListPadding, .fitsContent = true});
  return view;
}

// `Label` fits only an open width to its text, so the fit of the height is added here. It lets the
// text grow with its lines, which gives the list something to scroll.
Text& ScrollText(SceneObject& parent, std::string name, const Placement& place,
                 const TextStyle& style) {
  SceneObject& content = ScrollList(parent, std::move(name), place).Content();
  Text& text = Label(content, "Text", ui::TopBand(0, style.size, 2 * kListPadding), {}, style);
  text.Object().Add<ui::FitToText>(ui::Axis::Vertical);
  return text;
}

// The name and the place go to the frame, not to the view that is returned. `PageDots` shares its
// object with the `Row`, which lines up the dots that it adds.
ui::PageView& Pages(SceneObject& parent, std::string name, const Placement& place) {
  // The dots lie outside the view, which would clip them.
  SceneObject& frame = parent.AddChild(std::move(name), place);
  auto& pages = frame.AddChild("View", ui::Fill()).Add<ui::PageView>();
  Row(frame, "Dots", ui::BottomBand(-kDotSide, kDotSide), 14).Add<PageDots>(pages);
  return pages;
}

}  // namespace mirt::kit
