/*
 * Turns one scene into a plain list of quads and meshes, with the pictures they need, in place of
 * drawing it. The scene recorder hands over each drawable with its brush; PlainPainter takes the
 * brush first and then lets the drawable call it like another painter. The calls become items with
 * positions in view pixels, y down. Sprites and textures become pictures at first use and are then
 * known by address, so later items share an index.
 */
#include "bench/plain_list.h"

#include <array>
#include <map>

#include "engine/assets/page_reader.h"
#include "engine/assets/sprite_data.h"
#include "engine/render/batch_painter.h"
#include "engine/render/scene_recorder.h"
#include "engine/render/texture.h"

namespace mirt::bench {
namespace {

// Turns colours multiplied by alpha into plain ones, rounded: 64 at an alpha of 128 becomes (64 *
// 255 + 64) / 128 = 128. Alpha 0 would divide by zero and 255 changes nothing, so both are
// skipped.
Bitmap Unpremultiplied(Bitmap bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    const auto undo = [&](std::uint8_t value) {
      return static_cast<std::uint8_t>(std::min(255, (value * 255 + pixel.a / 2) / pixel.a));
    };
    pixel = {undo(pixel.r), undo(pixel.g), undo(pixel.b), pixel.a};
  }
  return bitmap;
}

// Where a sprite's untrimmed picture is, and how its texels lie on its page.
struct PictureOfSprite {
  int index;
  Vec2 pageSize;
  Vec2 trimmedTopLeft;  // On the page.
  Vec2 offset;          // Of the trimmed part in the picture.
  Vec2 texelsPerPixel;
};

// Draws nothing: writes what it is told into a plain list.
class PlainPainter final : public Painter {
 public:
  explicit PlainPainter(PlainList& list) : list_(list) {}

  // A mask is left out: SDL's renderer has none.
  void SetBrush(const BatchPainter::Brush& brush) { brush_ = brush; }

  void DrawSprite(const SpriteData& sprite, const Affine& place, Color color) override {
    const PictureOfSprite& picture = Of(sprite);
    AddQuad(picture.index, SourceOf(picture, sprite, sprite.fullBox), sprite.fullBox, place, color);
  }

  void DrawStretched(const SpriteData& sprite, const Box& box, Color color) override {
    if (!sprite.IsSliced()) {
      const Vec2 scale = box.Size() / sprite.fullBox.Size();
      // Maps fullBox onto `box`: for sides from -5 to 5 and from 0 to 20, the scale is 2 and the
      // origin 0 + 5 * 2 = 10.
      DrawSprite(sprite, {{scale.x, 0}, {0, scale.y}, box.min - sprite.fullBox.min * scale}, color);
      return;
    }
    // Nine pieces, whose borders keep their size as the engine's do.
    const PictureOfSprite& picture = Of(sprite);
    const Vec2 low{sprite.slice.left, sprite.slice.bottom};
    const Vec2 high{sprite.slice.right, sprite.slice.top};
    // When the borders need more than the box has, both axes shrink by the smaller factor, which
    // keeps the corners in shape: borders of 40 in a room of 20 give 0.5.
    const auto fit = [](float room, float borders) { return room < borders ? room / borders : 1; };
    const float shrink =
        std::fmin(fit(box.Size().x, low.x + high.x), fit(box.Size().y, low.y + high.y));
    const auto lines = [](const Box& whole, Vec2 lowBorder, Vec2 highBorder) {
      return std::array{whole.min, whole.min + lowBorder, whole.max - highBorder, whole.max};
    };
    const auto from = lines(sprite.fullBox, low, high);
    // Just the target's borders shrink; the source is cut at its full ones.
    const auto to = lines(box, low * shrink, high * shrink);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const Box cell{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
        const Box part{{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}};
        if (!cell.IsEmpty())
          AddQuad(picture.index, SourceOf(picture, sprite, part), cell, {}, color);
      }
    }
  }

  void DrawCut(const SpriteData& sprite, const Box& box, const Box& shown, Color color) override {
    const PictureOfSprite& picture = Of(sprite);
    // Takes `shown` as a fraction of `box`: if it covers the left quarter, so does the part of the
    // sprite.
    const Box part{sprite.fullBox.At((shown.min - box.min) / box.Size()),
                   sprite.fullBox.At((shown.max - box.min) / box.Size())};
    AddQuad(picture.index, SourceOf(picture, sprite, part), shown, {}, color);
  }

  void DrawMesh(const SpriteData* sprite, std::span<const MeshVertex> vertices,
                std::span<const std::uint16_t> indices) override {
    if (indices.empty()) return;
    PlainList::Item item = Begin(sprite ? Of(*sprite).index : -1, {});
    for (const auto& [position, uv, color] : vertices) {
      Vec2 texel;
      if (sprite) {
        const PictureOfSprite& picture = Of(*sprite);
        // From the page to the untrimmed picture: a texel at 500 on the page, with the trimmed
        // part at 480 and an offset of 10, is at 30.
        texel = uv * picture.pageSize - picture.trimmedTopLeft + picture.offset;
      }
      item.vertices.push_back({ToView(brush_.toDevice.Point(position)), texel, color});
    }
    item.indices.assign(indices.begin(), indices.end());
    list_.items.push_back(std::move(item));
  }

  void DrawTexture(const Texture& texture, const Box& box, const Box& uv, Color color) override {
    // The index is the size before the push, and is stored just when the texture is new.
    const auto [known, isNew] =
        textures_.try_emplace(&texture, static_cast<int>(list_.pictures.size()));
    if (isNew) list_.pictures.push_back(Unpremultiplied(texture.Pixels()));
    const Vec2 size(texture.Pixels().width, texture.Pixels().height);
    // The texture's top row has v = 0, as a page's does.
    const Box source{Vec2{uv.min.x, uv.max.y} * size, Vec2{uv.max.x, uv.min.y} * size};
    AddQuad(known->second, source, box, {}, color);
  }

  void FillBox(const Box& box, Color color) override {
    PlainList::Item item = Begin(-1, color);
    for (const Vec2& corner :
         {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}}) {
      // The item holds the colour, so white corners keep it from being applied twice.
      item.vertices.push_back({ToView(brush_.toDevice.Point(corner)), {}, kWhite});
    }
    item.indices = {0, 1, 2, 0, 2, 3};
    list_.items.push_back(std::move(item));
  }

  void SetBlend(Blend blend) override { brush_.blend = blend; }
  const Affine& ToDevice() const override { return brush_.toDevice; }

 private:
  Vec2 ToView(Vec2 device) const { return {device.x, list_.viewSize.y - device.y}; }

  PlainList::Item Begin(int picture, Color color) const {
    std::optional<Box> clip;
    // Turning y over swaps the edges: in a view 720 high, a scissor from 100 to 300 becomes 420 to
    // 620.
    if (brush_.scissor) {
      clip = Box{ToView({brush_.scissor->min.x, brush_.scissor->max.y}),
                 ToView({brush_.scissor->max.x, brush_.scissor->min.y})};
    }
    return {.picture = picture,
            .color = color * brush_.color,
            .isAdditive = brush_.blend == Blend::Add,
            .clip = clip};
  }

  // `local` is in the drawable's pixels before `place`, y up; `source` shows on it.
  void AddQuad(int picture, const Box& source, const Box& local, const Affine& place, Color color) {
    if (local.IsEmpty()) return;
    const Affine toDevice = brush_.toDevice * place;
    // Two edges from one corner describe the quad: their lengths give the size and the upper one
    // the angle, so the corners are taken to be square.
    const Vec2 topLeft = ToView(toDevice.Point({local.min.x, local.max.y}));
    const Vec2 across = ToView(toDevice.Point(local.max)) - topLeft;
    const Vec2 down = ToView(toDevice.Point(local.min)) - topLeft;
    PlainList::Item item = Begin(picture, color);
    item.source = source;
    item.centre = topLeft + (across + down) / 2.0f;
    item.size = {Length(across), Length(down)};
    item.degrees = AngleOf(across);
    // With y down, an upright quad has its edges along {1, 0} and {0, 1}, a cross product of 1.
    // Mirrored left to right, the first is {-1, 0} and the product -1.
    item.isMirrored = Cross(across, down) < 0;
    list_.items.push_back(std::move(item));
  }

  static Box SourceOf(const PictureOfSprite& picture, const SpriteData& sprite, const Box& part) {
    // Texels count from the top left, so the top of `part` becomes the smaller y.
    const auto texelAt = [&](Vec2 point) {
      return Vec2{point.x - sprite.fullBox.min.x, sprite.fullBox.max.y - point.y} *
             picture.texelsPerPixel;
    };
    return {texelAt({part.min.x, part.max.y}), texelAt({part.max.x, part.min.y})};
  }

  // Cuts the untrimmed picture out of its page the first time.
  const PictureOfSprite& Of(const SpriteData& sprite) {
    if (const auto known = sprites_.find(&sprite); known != sprites_.end()) return known->second;
    const Bitmap& page = PageOf(*sprite.page);
    const Vec2 pageSize(page.width, page.height);
    const Vec2 topLeft = Vec2{sprite.uv.min.x, sprite.uv.max.y} * pageSize;
    const Vec2 trimmed = Vec2{sprite.uv.max.x, sprite.uv.min.y} * pageSize - topLeft;
    const Vec2 scale = trimmed / sprite.box.Size();
    // For a fullBox from 0 to 100, a trimmed box from 10 to 90 and 0.5 texels per pixel, the
    // offset is 5 each way.
    const Vec2 offset =
        Vec2{sprite.box.min.x - sprite.fullBox.min.x, sprite.fullBox.max.y - sprite.box.max.y} *
        scale;
    const Vec2 size = sprite.fullBox.Size() * scale;
    Bitmap picture(std::max(1, RoundToInt(size.x)), std::max(1, RoundToInt(size.y)));
    for (int y = 0; y < RoundToInt(trimmed.y); ++y) {
      for (int x = 0; x < RoundToInt(trimmed.x); ++x) {
        const int toX = RoundToInt(offset.x) + x;
        const int toY = RoundToInt(offset.y) + y;
        // Offset and size are rounded apart and can pass the edge: 1.6 and 8.6 become 2 and 9, in
        // a picture 10.2 wide that is rounded to 10.
        if (toX < picture.width && toY < picture.height) {
          picture.At(toX, toY) = page.At(RoundToInt(topLeft.x) + x, RoundToInt(topLeft.y) + y);
        }
      }
    }
    list_.pictures.push_back(Unpremultiplied(std::move(picture)));
    // std::map keeps its entries in place, so the reference holds while other sprites are added.
    return sprites_
        .try_emplace(&sprite, PictureOfSprite{static_cast<int>(list_.pictures.size()) - 1, pageSize,
                                              topLeft, offset, scale})
        .first->second;
  }

  const Bitmap& PageOf(const AtlasPage& page) {
    if (const auto known = pages_.find(&page); known != pages_.end()) return known->second;
    // A page that does not load is replaced with a bitmap of its size, so the recording goes on.
    return pages_.try_emplace(&page, LoadPage(page).value_or(Bitmap(page.width, page.height)))
        .first->second;
  }

  PlainList& list_;
  BatchPainter::Brush brush_;
  std::map<const SpriteData*, PictureOfSprite> sprites_;
  std::map<const Texture*, int> textures_;
  std::map<const AtlasPage*, Bitmap> pages_;
};

}  // namespace

PlainList RecordPlainList(Vec2 viewSize) {
  PlainList list{.viewSize = viewSize};
  PlainPainter painter(list);
  SceneRecorder().Replay(viewSize, [&](const Drawable& drawable, const BatchPainter::Brush& brush) {
    // The items take transform, scissor, blend and colour from the brush, so it has to be set
    // before the drawable draws.
    painter.SetBrush(brush);
    drawable.Draw(painter);
  });
  return list;
}

}  // namespace mirt::bench
