#pragma once

#include <span>
#include <string>

#include "bake/art/cairo_handles.h"
#include "bake/art/picture.h"
#include "engine/assets/pose.h"

namespace mirt::bake {

// A water-blue picture on which previews are laid out, in pixels from its top left.
class Board {
 public:
  static constexpr float kWidth = 1920;
  static constexpr float kGap = 12;
  static constexpr float kLineHeight = 18;

  explicit Board(float height);

  // Shades `cell`, and gives the map that fills it with `subject`, a box with y up.
  Affine Frame(const Box& cell, const Box& subject);
  void Draw(const Picture& picture, const Affine& transform, Color tint = kWhite,
            bool isAdded = false);
  void Draw(const RigData& rig, std::span<const Picture> parts, const Pose& pose,
            const Affine& transform);
  void Cross(Vec2 point);
  void Label(const std::string& text, Vec2 topLeft, Color color = kWhite);

  // Throws `DataError`.
  void Save(const Path& file) const;

 private:
  void SetColor(Color color);

  CairoSurface surface_;
  CairoContext context_;
};

// The box around the origin and all the parts that show in a solved pose.
Box PoseBounds(const RigData& rig, std::span<const Picture> parts, const Pose& pose);

}  // namespace mirt::bake
