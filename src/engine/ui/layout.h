#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace mirt::ui {

enum class Axis { Horizontal, Vertical };

// Arranges its object's content before a frame is drawn, whenever something has come, gone or
// changed its size. In between, the children are free to be animated.
class Layout : public Component {
 public:
  // At once, inner layouts first, for code that needs the places or the size now.
  void Apply();
  // The children with rectangles that are switched on and not doomed.
  std::vector<SceneObject*> Items() const;

  void OnStart() override { Apply(); }
  void OnLateFrame() override { Refresh(); }

 protected:
  virtual bool IsStale() const { return Measure() != arranged_; }
  virtual void Arrange() = 0;

 private:
  struct Measured {
    Life object;
    Vec2 size;

    bool operator==(const Measured&) const = default;
  };

  std::vector<Measured> Measure() const;
  void Refresh(bool isForced = false);

  std::vector<Measured> arranged_;
};

// Where items gather when there is room to spare. The start is the left or the top.
enum class Gather { Start, Centre, End };

struct LineOptions {
  float spacing = 0;
  float padding = 0;  // Before the first item and after the last.
  Gather along = Gather::Centre;
  Gather across = Gather::Centre;
  bool fitsContent = false;  // Makes its object as long as the line.
};

// Items keep their sizes. One that is anchored to stretch across the line goes on doing so.
class Line : public Layout {
 public:
  LineOptions options;

 protected:
  Line(Axis axis, const LineOptions& with) : options(with), axis_(axis) {}

 private:
  void Arrange() override;

  Axis axis_;
};

class Row : public Line {
 public:
  explicit Row(const LineOptions& with = {}) : Line(Axis::Horizontal, with) {}
};

class Column : public Line {
 public:
  explicit Column(const LineOptions& with = {}) : Line(Axis::Vertical, with) {}
};

struct GridOptions {
  Vec2 cell{100, 100};  // Every item gets this size.
  Vec2 spacing;
  float padding = 0;
  int columns = 0;           // 0 is as many as fit.
  bool fitsContent = false;  // Makes its object as high as the rows.
};

// Fills rows from the top left. The columns are centred as a whole.
class Grid : public Layout {
 public:
  explicit Grid(const GridOptions& with) : options(with) {}

  GridOptions options;

 private:
  void Arrange() override;
};

// Makes its object as wide, or as high, as the `Text` on it.
class FitToText : public Layout {
 public:
  explicit FitToText(Axis axis) : axis_(axis) {}

 private:
  bool IsStale() const override;
  void Arrange() override;

  Axis axis_;
  std::string fitted_;
};

}  // namespace mirt::ui
