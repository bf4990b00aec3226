/*
 * Draws a sprite, a texture or a plain colour into its object's rectangle, whole or partly filled.
 * PictureBox fits the picture to the rectangle, Bounds cuts off what overhangs, and Draw narrows
 * that to the filled part and picks the cheapest way to paint it. The texture coordinates are
 * worked out from the picture's box, so cutting does not shift or squeeze the picture.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/assets/sprite_data.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace mirt::ui {
namespace {

using Polygon = std::vector<Vec2>;

// The part of `box` that a straight sweep has reached.
Box Swept(Box box, Sweep sweep, float fill) {
  const int axis = sweep == Sweep::Upwards ? 1 : 0;
  box.max[axis] = Lerp(box.min[axis], box.max[axis], fill);
  return box;
}

// A fan over the part of `box` that a hand passes, clockwise from twelve around `centre`.
Polygon Sector(const Box& box, Vec2 centre, float fill) {
  // The box as seen from the centre, which must lie strictly inside it, because edgeAt divides by
  // the distances to its sides.
  const Box around{box.min - centre, box.max - centre};
  const auto edgeAt = [&](float turned) {
    // Direction counts anticlockwise from the right, the hand clockwise from the top.
    const Vec2 way = Direction(90 - turned);
    // The larger ratio belongs to the side that is met first. For a way of (0.6, 0.8) and sides 30
    // and 20 away, 0.04 beats 0.02, and the edge point is (15, 20).
    const float scale = std::max(way.x / (way.x < 0 ? around.min.x : around.max.x),
                                 way.y / (way.y < 0 ? around.min.y : around.max.y));
    return centre + way / scale;
  };
  Polygon fan{centre, edgeAt(0)};
  // The corners come in the order the hand passes them, which keeps the outline from crossing
  // itself. In a square they lie at 45, 135, 225 and 315 degrees, so a fill of 0.5 takes the first
  // two.
  for (const Vec2& corner : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}}) {
    if (std::fmod(450 - AngleOf(around.At(corner)), 360.0f) < 360 * fill) {
      fan.push_back(box.At(corner));
    }
  }
  fan.push_back(edgeAt(360 * fill));
  return fan;
}

// Where `point` lies in `to`, given where it lies in `from`.
Vec2 Mapped(Vec2 point, const Box& from, const Box& to) {
  return to.At((point - from.min) / from.Size());
}

Box Mapped(const Box& box, const Box& from, const Box& to) {
  return {Mapped(box.min, from, to), Mapped(box.max, from, to)};
}

void DrawFan(Painter& painter, const SpriteData* sprite, const Box& picture, const Polygon& fan) {
  std::vector<MeshVertex> vertices;
  for (const Vec2& point : fan) {
    vertices.push_back(
        {point, sprite ? sprite->UvAt(Mapped(point, picture, sprite->fullBox)) : Vec2{}});
  }
  std::vector<std::uint16_t> indices;
  // Each triangle joins the hub to two neighbouring points, so five points give three triangles.
  for (std::size_t i = 2; i < fan.size(); ++i) {
    indices.insert(indices.end(),
                   {0, static_cast<std::uint16_t>(i - 1), static_cast<std::uint16_t>(i)});
  }
  painter.DrawMesh(sprite, vertices, indices);
}

}  // namespace

Image::Image(Sprite sprite, Fit how) : fit(how) { SetSprite(sprite); }

Image::Image(Color plain) : isPlain_(true) { color = plain; }

void Image::OnAttach() { Object().GetRect(); }

void Image::SetSprite(Sprite sprite) {
  sprite_ = sprite;
  data_ = FindSprite(sprite);
  texture_ = nullptr;
  // A sprite that is not found then draws nothing instead of a plain box.
  isPlain_ = false;
}

void Image::SetTexture(std::shared_ptr<const Texture> texture) {
  // Comes first, because SetSprite clears the texture.
  SetSprite({});
  texture_ = std::move(texture);
}

Vec2 Image::PictureSize() const {
  if (texture_) return {texture_->Width(), texture_->Height()};
  return data_ ? data_->fullBox.Size() : Vec2{};
}

Box Image::PictureBox() const {
  const Box box = Object().GetRect().LocalBox();
  const Vec2 size = PictureSize();
  if (fit == Fit::Stretch || size.x <= 0 || size.y <= 0) return box;
  // A 50 by 50 picture in a 200 by 100 box has room for 4 and 2 times its size: Contain makes it
  // 100 by 100, Cover 200 by 200.
  const Vec2 room = box.Size() / size;
  const float scale = fit == Fit::Contain ? std::min(room.x, room.y) : std::max(room.x, room.y);
  return Box::Around(box.Centre(), size * scale);
}

Box Image::Bounds() const { return Intersection(PictureBox(), Object().GetRect().LocalBox()); }

void Image::Draw(Painter& painter) const {
  const Box picture = PictureBox();
  const Box whole = Bounds();
  if (whole.IsEmpty() || fill <= 0) return;
  const bool isRadial = fill < 1 && sweep == Sweep::Clockwise;
  Box shown = fill < 1 && !isRadial ? Swept(whole, sweep, fill) : whole;

  if (texture_) {
    // The vertical coordinate runs from 1 at the bottom to 0 at the top.
    return painter.DrawTexture(*texture_, shown, Mapped(shown, picture, {{0, 1}, {1, 0}}));
  }
  if (!data_ && !isPlain_) return;
  // Only Cover reaches past the rectangle, so with any other fit a full picture needs no cutting.
  const bool isCut = fill < 1 || (fit == Fit::Cover && picture != whole);
  if (data_ && !isCut) return painter.DrawStretched(*data_, picture);

  // Beyond its trimmed box a sprite's texture coordinates would reach its neighbours in the atlas.
  if (data_) shown = Intersection(shown, Mapped(data_->box, data_->fullBox, picture));
  // A straight sweep may not have reached the sprite's trimmed part yet.
  if (shown.IsEmpty()) return;
  // A box is a quad, which an opaque picture fills without blending.
  if (!isRadial) {
    return data_ ? painter.DrawCut(*data_, picture, shown) : painter.FillBox(shown);
  }
  // Trimming can leave the rectangle's centre outside what is shown, and Sector needs a hub within
  // its box.
  const Vec2 hub = shown.Contains(whole.Centre()) ? whole.Centre() : shown.Centre();
  DrawFan(painter, data_, picture, Sector(shown, hub, fill));
}

}  // namespace mirt::ui
