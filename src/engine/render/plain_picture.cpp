#include "engine/render/plain_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "engine/assets/page_reader.h"
#include "engine/assets/sprite_data.h"

namespace mirt {
namespace {

// The shares of a row's strongest texel at which its vertices stand, from its edge inwards: closer
// where the edge bends most, so that a blurred edge is never more than a hundredth off.
constexpr std::array kLevels{0.004f, 0.03f, 0.1f, 0.2f,  0.35f, 0.5f,
                             0.65f,  0.8f,  0.9f, 0.97f, 0.996f};
constexpr int kColumns = 2 * std::ssize(kLevels) + 1;
// Steps a texel is looked at in, along a row.
constexpr int kStepsPerTexel = 4;
// How far the straight line between two rows may stray from the picture, in a channel at full
// strength. Light drawn at a fifth of that strays by a level at most.
constexpr float kRowSlack = 6.0f / 255;

struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;

  Premultiplied operator-(const Premultiplied& o) const {
    return {r - o.r, g - o.g, b - o.b, a - o.a};
  }
  float Largest() const { return std::max({std::abs(r), std::abs(g), std::abs(b), std::abs(a)}); }
};

Premultiplied Mix(const Premultiplied& from, const Premultiplied& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

// The sprite's texels, looked up as a texture would be, in texels from its top left.
class Texels {
 public:
  Texels(const SpriteData& sprite, const Bitmap& page) : page_(page) {
    const Vec2 size(page.width, page.height);
    // The page's top row has v = 0, so the box's top is `uv.max.y`.
    topLeft_ = Vec2{sprite.uv.min.x, sprite.uv.max.y} * size;
    size_ = Vec2{sprite.uv.max.x, sprite.uv.min.y} * size - topLeft_;
    box_ = sprite.box;
  }

  Vec2 Size() const { return size_; }

  Premultiplied At(Vec2 texel) const {
    const Vec2 at = topLeft_ + texel - Vec2(0.5f);
    const int x = static_cast<int>(std::floor(at.x));
    const int y = static_cast<int>(std::floor(at.y));
    const float tx = at.x - x;
    const float ty = at.y - y;
    const Premultiplied top = Mix(Read(x, y), Read(x + 1, y), tx);
    const Premultiplied bottom = Mix(Read(x, y + 1), Read(x + 1, y + 1), tx);
    return Mix(top, bottom, ty);
  }

  // From texels to the sprite's own pixels, with y up.
  Vec2 ToPixels(Vec2 texel) const {
    const Vec2 share = texel / size_;
    return {Lerp(box_.min.x, box_.max.x, share.x), Lerp(box_.max.y, box_.min.y, share.y)};
  }

 private:
  Premultiplied Read(int x, int y) const {
    const Pixel& pixel =
        page_.At(std::clamp(x, 0, page_.width - 1), std::clamp(y, 0, page_.height - 1));
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
  }

  const Bitmap& page_;
  Vec2 topLeft_;
  Vec2 size_;
  Box box_;
};

// One row of vertices: where each stands across, in texels, and its colour.
struct Row {
  float y = 0;
  std::array<float, kColumns> x{};
  std::array<Premultiplied, kColumns> colour{};
};

Row RowAt(const Texels& texels, float y) {
  const int steps = static_cast<int>(std::ceil(texels.Size().x * kStepsPerTexel));
  std::vector<float> alpha(steps + 1);
  for (int i = 0; i <= steps; ++i) alpha[i] = texels.At({texels.Size().x * i / steps, y}).a;
  const float strongest = *std::ranges::max_element(alpha);
  const auto across = [&](int i) { return texels.Size().x * static_cast<float>(i) / steps; };
  // Where the row first reaches `level`, coming from one side.
  const auto reach = [&](float level, int from, int step) {
    for (int i = from; i >= 0 && i <= steps; i += step) {
      if (alpha[i] < level) continue;
      if (i == from) return across(i);
      const float t = (level - alpha[i - step]) / (alpha[i] - alpha[i - step]);
      return Lerp(across(i - step), across(i), t);
    }
    return across(from);
  };

  Row row{.y = y};
  constexpr int kSide = std::ssize(kLevels);
  for (int k = 0; k < kSide; ++k) {
    row.x[k] = reach(kLevels[k] * strongest, 0, 1);
    row.x[kColumns - 1 - k] = reach(kLevels[k] * strongest, steps, -1);
  }
  row.x[kSide] = (row.x[kSide - 1] + row.x[kSide + 1]) / 2;
  if (strongest <= 0) row.x.fill(texels.Size().x / 2);
  for (int k = 0; k < kColumns; ++k) row.colour[k] = texels.At({row.x[k], y});
  return row;
}

// Whether the rows between `first` and `last` are close enough to the straight lines between them.
bool Spans(const Texels& texels, std::span<const Row> rows, int first, int last) {
  for (int r = first + 1; r < last; ++r) {
    const float t = (rows[r].y - rows[first].y) / (rows[last].y - rows[first].y);
    for (int k = 0; k < kColumns; ++k) {
      const float x = Lerp(rows[first].x[k], rows[last].x[k], t);
      const Premultiplied drawn = Mix(rows[first].colour[k], rows[last].colour[k], t);
      if ((drawn - texels.At({x, rows[r].y})).Largest() > kRowSlack) return false;
    }
  }
  return true;
}

Color Straight(const Premultiplied& colour) {
  if (colour.a <= 0) return kWhite.WithAlpha(0);
  return {colour.r / colour.a, colour.g / colour.a, colour.b / colour.a, colour.a};
}

}  // namespace

PlainPicture PlainPicture::Of(const SpriteData& sprite, const Bitmap& page) {
  const Texels texels(sprite, page);
  // The top and bottom edges, and the middle of every row of texels between them.
  std::vector<Row> rows{RowAt(texels, 0)};
  for (int y = 0; y < static_cast<int>(texels.Size().y); ++y)
    rows.push_back(RowAt(texels, y + 0.5f));
  rows.push_back(RowAt(texels, texels.Size().y));

  std::vector<int> kept{0};
  for (int last = 1; last < std::ssize(rows); ++last) {
    if (last + 1 < std::ssize(rows) && Spans(texels, rows, kept.back(), last + 1)) continue;
    kept.push_back(last);
  }

  PlainPicture picture;
  for (const int r : kept) {
    for (int k = 0; k < kColumns; ++k) {
      picture.vertices.push_back(
          {texels.ToPixels({rows[r].x[k], rows[r].y}), {}, Straight(rows[r].colour[k])});
    }
  }
  for (int i = 0; i + 1 < std::ssize(kept); ++i) {
    for (int k = 0; k + 1 < kColumns; ++k) {
      const auto at = [&](int row, int column) {
        return static_cast<std::uint32_t>((i + row) * kColumns + k + column);
      };
      const bool isClear =
          std::ranges::all_of(std::array{at(0, 0), at(0, 1), at(1, 0), at(1, 1)},
                              [&](std::uint32_t v) { return picture.vertices[v].color.a <= 0; });
      if (isClear) continue;
      picture.indices.insert(picture.indices.end(),
                             {at(0, 0), at(0, 1), at(1, 1), at(0, 0), at(1, 1), at(1, 0)});
    }
  }
  return picture;
}

const PlainPicture& PlainPicture::Find(const SpriteData& sprite) {
  static std::map<const SpriteData*, PlainPicture> made;
  auto found = made.find(&sprite);
  if (found == made.end()) {
    const std::optional<Bitmap> page = LoadPage(*sprite.page);
    found = made.emplace(&sprite, page ? Of(sprite, *page) : PlainPicture{}).first;
  }
  return found->second;
}

// The triangles come row by row, so each piece is a run of them whose corners a mesh can count
// from the lowest.
void PlainPicture::Draw(Painter& painter, const Affine& place, Color color) const {
  static std::vector<MeshVertex> placed;
  static std::vector<std::uint16_t> piece;
  placed.clear();
  for (const MeshVertex& vertex : vertices) {
    placed.push_back({place.Point(vertex.position), {}, vertex.color * color});
  }
  constexpr std::uint32_t kCountable = std::numeric_limits<std::uint16_t>::max() + 1;
  for (std::size_t first = 0; first < indices.size();) {
    const std::uint32_t base =
        *std::min_element(indices.begin() + first, indices.begin() + first + 3);
    std::uint32_t last = base;
    std::size_t end = first;
    for (; end < indices.size(); end += 3) {
      const auto [low, high] = std::minmax({indices[end], indices[end + 1], indices[end + 2]});
      if (low < base || high - base >= kCountable) break;
      last = std::max(last, high);
    }
    if (end == first) {  // One that no mesh could count, which the rows never give.
      first += 3;
      continue;
    }
    piece.clear();
    for (std::size_t i = first; i < end; ++i) {
      piece.push_back(static_cast<std::uint16_t>(indices[i] - base));
    }
    painter.DrawMesh(nullptr, std::span(placed).subspan(base, last - base + 1), piece);
    first = end;
  }
}

}  // namespace mirt
