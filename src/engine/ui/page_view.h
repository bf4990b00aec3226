#pragma once

#include "engine/ui/scroll_view.h"

namespace mirt::ui {

// A scroll view that comes to rest with one child of its content in the middle. The children
// stand in a row and are all equally wide: as wide as the view, or narrower for a carousel.
class PageView : public ScrollView {
 public:
  explicit PageView(float spacing = 0) : ScrollView(Axis::Horizontal), spacing_(spacing) {}

  // A new last page of the view's size.
  SceneObject& AddPage(std::string name);
  int PageCount() const;
  int Page() const { return page_; }
  // Both stop at the first and the last page.
  void JumpToPage(int page);
  void GlideToPage(int page);

  void OnFrame() override;

  Signal<int> pageChanged;

 private:
  void OnAttach() override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  float PageWidth() const;
  void CentreEnds();
  float TurnTo(int page);

  float spacing_;
  Handle<Row> row_;
  int page_ = 0;
};

}  // namespace mirt::ui
