/*
 * Draws a band through points as rows of vertices joined by triangles. `CutsOf` lays cuts across
 * the band in order from start to end, with extra ones to round the joins and the ends of a plain
 * ribbon. `DrawPlain` or `DrawTextured` then makes rows of vertices from the cuts, and `DrawRows`
 * finds the triangles by counting, so the rows of one mesh must be equally long and stay in order.
 */
#include "engine/render/ribbon.h"

#include <algorithm>
#include <vector>

#include "engine/assets/sprite_data.h"
#include "engine/render/painter.h"

namespace mirt {
namespace {

// The least distance between neighbouring points, and also a floor under two divisors in
// `DrawPlain`.
constexpr float kShortestStep = 0.01f;
constexpr float kRoundingDegrees = 22.5f;  // Of each piece of a round join or end.
// Indices have 16 bits, so a mesh must stay below 65536 vertices. This divides by both row sizes,
// 3 and 5, so a ribbon cut off here still ends in a whole row.
constexpr std::size_t kMostVertices = 60000;

// A cut across the ribbon. The band is what lies between one cut and the next.
struct Cut {
  Vec2 centre;
  Vec2 left;  // Both from the centre.
  Vec2 right;
  Color color;
  float along = 0;
};

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

Cut Between(const Cut& a, const Cut& b, float t) {
  return {Lerp(a.centre, b.centre, t), Lerp(a.left, b.left, t), Lerp(a.right, b.right, t),
          Lerp(a.color, b.color, t), Lerp(a.along, b.along, t)};
}

// Swings both sides of a cut together, from `from` to `to` degrees towards the ribbon's end.
void AddCap(std::vector<Cut>& cuts, Cut cut, float from, float to) {
  // A range of 90 degrees takes 4 steps and so 5 cuts, the first and last included. An empty range
  // still adds one cut, which is the square end of a ribbon with a sprite.
  const int steps = RoundToInt((to - from) / kRoundingDegrees);
  for (int i = 0; i <= steps; ++i) {
    const float degrees = from + kRoundingDegrees * static_cast<float>(i);
    cuts.push_back({cut.centre, Rotated(cut.left, -degrees), Rotated(cut.right, degrees), cut.color,
                    cut.along});
  }
}

// The outer side swings round the point while the inner one waits where the two edges meet, so a
// translucent ribbon is not drawn twice there.
void AddJoin(std::vector<Cut>& cuts, const RibbonPoint& point, Vec2 in, Vec2 out, float along) {
  // Signed, from -180 to 180 degrees. Above 0 the left side is the inner one.
  const float turn = Degrees(std::atan2(Cross(in, out), Dot(in, out)));
  const float half = point.width / 2;
  const Vec2 left = LeftOf(Normalized(in)) * half;
  const float reach = std::hypot(half, std::min(Length(in), Length(out)));
  // Where the two inner edges meet: half the width over the cosine of half the turn. At 90 degrees
  // and a half width of 5 that is 7.07 from the point. The floor of 0.05 keeps it finite when the
  // line doubles back, and `reach` keeps it from overshooting a short neighbour: with a step of 3
  // it is held to 5.83.
  const Vec2 mitre =
      ClampLength(Rotated(left, turn / 2) / std::max(std::cos(Radians(turn / 2)), 0.05f), reach);
  const int steps = FloorToInt(std::abs(turn) / kRoundingDegrees);
  // A turn under 22.5 degrees needs one mitred cut on both sides. Leaving here also keeps the
  // division by `steps` below from being by zero.
  if (steps == 0) {
    cuts.push_back({point.position, mitre, -mitre, point.color, along});
    return;
  }
  for (int i = 0; i <= steps; ++i) {
    // Goes from the left side of the incoming stretch to that of the outgoing one. A turn of 40
    // degrees has one step, so two cuts, at 0 and 40.
    const Vec2 swung = Rotated(left, turn * static_cast<float>(i) / static_cast<float>(steps));
    cuts.push_back(
        {point.position, turn > 0 ? mitre : swung, turn > 0 ? -swung : -mitre, point.color, along});
  }
}

std::vector<Cut> CutsOf(std::span<const RibbonPoint> all, bool hasCaps) {
  std::vector<RibbonPoint> points;
  // The steps between points are normalized later, so they need some length. A point dropped here
  // takes its width and colour with it.
  std::unique_copy(all.begin(), all.end(), std::back_inserter(points), [](auto& a, auto& b) {
    return Distance(a.position, b.position) < kShortestStep;
  });
  if (points.size() < 2) return {};
  const auto step = [&](std::size_t to) { return points[to].position - points[to - 1].position; };
  const auto end = [](const RibbonPoint& point, Vec2 direction, float along) {
    const Vec2 left = LeftOf(Normalized(direction)) * (point.width / 2);
    return Cut{point.position, left, -left, point.color, along};
  };

  std::vector<Cut> cuts;
  const float capDegrees = hasCaps ? 90 : 0;
  const std::size_t last = points.size() - 1;
  float along = 0;
  AddCap(cuts, end(points[0], step(1), along), -capDegrees, 0);
  for (std::size_t i = 1; i < last; ++i) {
    along += Length(step(i));
    AddJoin(cuts, points[i], step(i), step(i + 1), along);
  }
  // After the loop `along` is the distance to the last point but one, so the final step is added
  // here.
  AddCap(cuts, end(points[last], step(last), along + Length(step(last))), 0, capDegrees);
  return cuts;
}

// Joins rows of `rowSize` vertices, each to the next.
void DrawRows(Painter& painter, const SpriteData* sprite, std::span<const MeshVertex> vertices,
              std::size_t rowSize) {
  vertices = vertices.first(std::min(vertices.size(), kMostVertices));
  std::vector<std::uint16_t> indices;
  for (std::size_t i = 0; i + rowSize + 1 < vertices.size(); ++i) {
    // The last vertex of a row has no neighbour across; joining it on would tie it to the start of
    // the next row.
    if (i % rowSize == rowSize - 1) continue;
    for (const std::size_t corner : {i, i + 1, i + rowSize, i + 1, i + rowSize + 1, i + rowSize}) {
      indices.push_back(static_cast<std::uint16_t>(corner));
    }
  }
  painter.DrawMesh(sprite, vertices, indices);
}

// The edges fade over at least one device pixel, which smooths them.
void DrawPlain(Painter& painter, std::span<const Cut> cuts, float softness) {
  // Half a device pixel, measured in the drawable's own pixels: 0.25 where the drawable is shown
  // at twice its size.
  const float halfPixel = 0.5f / std::max(Length(painter.ToDevice().xAxis), kShortestStep);
  std::vector<MeshVertex> vertices;
  for (const auto& [centre, left, right, color, along] : cuts) {
    // At a join the mitred side can be longer than the swung one. The shorter sets the shares, so
    // the fade on the longer is wider, not narrower, than a pixel.
    const float half = std::max(std::min(Length(left), Length(right)), kShortestStep);
    // With a half width of 4, half a pixel of 0.5 and no softness, the colour is full up to 0.875
    // of the side and clear at 1.125: a fade of one pixel, centred on the true edge.
    const float outer = 1 + halfPixel / half;
    const float inner = std::max(0.0f, 1 - std::max(softness, halfPixel / half));
    const Color clear = color.WithAlpha(0);
    vertices.insert(vertices.end(), {{centre + left * outer, {}, clear},
                                     {centre + left * inner, {}, color},
                                     {centre, {}, color},
                                     {centre + right * inner, {}, color},
                                     {centre + right * outer, {}, clear}});
  }
  DrawRows(painter, nullptr, vertices, 5);
}

// A sprite in an atlas cannot wrap, so the ribbon is also cut wherever a copy ends.
void DrawTextured(Painter& painter, std::span<const Cut> cuts, const RibbonStyle& style) {
  const float length = style.repeatLength > 0 ? style.repeatLength : cuts.back().along;
  // Whole copies look alike, so the fraction is enough. A scroll of -0.25 becomes 0.75.
  const float scroll = style.scroll - std::floor(style.scroll);
  const auto copiesAt = [&](const Cut& cut) { return cut.along / length - scroll; };
  std::vector<MeshVertex> vertices;
  const auto add = [&](const Cut& cut, float u) {
    vertices.push_back({cut.centre + cut.left, style.sprite->uv.At({u, 1}), cut.color});
    vertices.push_back({cut.centre, style.sprite->uv.At({u, 0.5f}), cut.color});
    vertices.push_back({cut.centre + cut.right, style.sprite->uv.At({u, 0}), cut.color});
  };

  // The copy that the ribbon starts in. With a scroll of 0.25 the first cut stands at -0.25, in
  // copy -1, and so shows the sprite from u = 0.75.
  float copy = std::floor(copiesAt(cuts[0]));
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    // The first cut lies within its copy, so the loop does not run for it and `cuts[i - 1]`
    // exists. The limit on vertices ends the loop when copies are tiny; rows added beyond it are
    // dropped by `DrawRows`.
    while (copiesAt(cuts[i]) > copy + 1 && vertices.size() < kMostVertices) {
      const float from = copiesAt(cuts[i - 1]);
      copy += 1;
      const Cut seam = Between(cuts[i - 1], cuts[i], (copy - from) / (copiesAt(cuts[i]) - from));
      // Two rows in one place, the end of one copy and the start of the next. The triangles
      // between them have no area, so the jump in u does not show.
      add(seam, 1);
      add(seam, 0);
    }
    add(cuts[i], copiesAt(cuts[i]) - copy);
  }
  DrawRows(painter, style.sprite, vertices, 3);
}

}  // namespace

void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points, const RibbonStyle& style) {
  const std::vector<Cut> cuts = CutsOf(points, !style.sprite);
  if (cuts.empty()) return;
  style.sprite ? DrawTextured(painter, cuts, style) : DrawPlain(painter, cuts, style.softness);
}

// Works from the points as given, without making cuts, so it also takes in points that `CutsOf`
// drops.
Box RibbonBounds(std::span<const RibbonPoint> points) {
  if (points.empty()) return {};
  Box bounds{points[0].position, points[0].position};
  for (const RibbonPoint& point : points) {
    bounds = Union(bounds, Box::Around(point.position, Vec2(point.width)));
  }
  return bounds;
}

}  // namespace mirt
