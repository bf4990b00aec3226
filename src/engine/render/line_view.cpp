/*
 * Turns a line's points and style into a ribbon in the drawable's pixels and hands that to
 * `DrawRibbon`. `Draw` and `Bounds` both build the ribbon afresh from the public fields, so a
 * change to those needs no notice. Widths and colours are sampled by the share of the line's
 * length covered so far, measured before the points are transformed.
 */
#include "engine/render/line_view.h"

#include <algorithm>

#include "engine/assets/sprite_data.h"
#include "engine/render/surround.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

template <class T>
T Sample(const std::vector<T>& keys, float t, T otherwise) {
  // The index stops at the last key but one, so t = 1 blends fully into the last key instead of
  // reading past it. With three keys, t = 0.75 gives place 1.5: halfway from keys[1] to keys[2].
  if (keys.size() < 2) return keys.empty() ? otherwise : keys[0];
  const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
  const std::size_t index = std::min(static_cast<std::size_t>(place), keys.size() - 2);
  return Lerp(keys[index], keys[index + 1], place - static_cast<float>(index));
}

float LengthOf(const std::vector<Vec2>& points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

}  // namespace

Affine WorldToPixels(const SceneObject& object) {
  return Affine::Scaling(Vec2(SurroundOf(object).PixelsPerLocalUnit())) *
         object.ToWorld().Inverse().value_or(Affine{});
}

void LineView::Draw(Painter& painter) const {
  const Affine toPixels = ToPixels();
  DrawRibbon(painter, Ribbon(toPixels),
             {.sprite = FindSprite(style.sprite),
              .repeatLength = style.repeatLength * Length(toPixels.xAxis),
              .scroll = style.scroll,
              .softness = style.softness});
}

Box LineView::Bounds() const { return RibbonBounds(Ribbon(ToPixels())); }

Affine LineView::ToPixels() const {
  return space == Space::World ? WorldToPixels(Object())
                               : Affine::Scaling(Vec2(SurroundOf(Object()).PixelsPerLocalUnit()));
}

std::vector<RibbonPoint> LineView::Ribbon(const Affine& toPixels) const {
  const float length = LengthOf(points);
  // Having no points, one point or points all in one place ends here, before the division by the
  // length and the read of points[0].
  if (length <= 0) return {};
  const float width = style.width * Length(toPixels.xAxis);
  std::vector<RibbonPoint> ribbon;
  const auto add = [&](Vec2 point, float t) {
    ribbon.push_back({toPixels.Point(point), width * Sample(style.widthFactors, t, 1.0f),
                      Sample(style.colors, t, kWhite)});
  };

  // Long stretches are divided, or the widths and colours between their ends would not show.
  const std::size_t keys =
      std::max({style.widthFactors.size(), style.colors.size(), std::size_t{1}});
  float t = 0;
  add(points[0], t);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float share = Distance(points[i - 1], points[i]) / length;
    // With 5 keys, a stretch of half the length gets 0.5 * 4 = 2 pieces.
    const int pieces = std::max(1, CeilToInt(share * static_cast<float>(keys - 1)));
    for (int piece = 1; piece <= pieces; ++piece) {
      const float part = static_cast<float>(piece) / static_cast<float>(pieces);
      add(Lerp(points[i - 1], points[i], part), t + share * part);
    }
    t += share;
  }
  return ribbon;
}

}  // namespace mirt
