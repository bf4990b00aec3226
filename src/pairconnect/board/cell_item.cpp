/*
 * Draws one tile as a root that glides between cells, a background that trembles and is tinted,
 * and a picture that scales. Keeping the three motions on separate objects or properties lets them
 * overlap. Tiles are reused from a pool, so Init has to undo whatever the last use left behind.
 */
#include "pairconnect/board/cell_item.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "kit/kit.h"

namespace mirt::pairconnect {
namespace {

constexpr Color kSelectColor = Color::Rgb(0xffd23c);
constexpr Color kHintColor = Color::Rgb(0x6bf06b);
constexpr float kPulseSeconds = 0.5f;
constexpr float kGlideSeconds = 0.3f;

// In widths of the tile, whose thickness shows to the right of its face and below it.
constexpr float kFaceSide = 132.0f / 146;
// Left and up, away from the thickness: a tile 146 wide has a face of 132, shifted by 7 each way.
constexpr Vec2 kFaceOffset{-7.0f / 146, 7.0f / 146};
constexpr float kPictureScale = 0.92f;

constexpr float kSelectedScale = 1.08f;
constexpr float kPopSeconds = 0.25f;

}  // namespace

void CellItem::Init(Cell at, int picture, Vec2 size, Vec2 position) {
  cell = at;
  // A glide left from earlier use would pull the tile away from its new position.
  glide_.Cancel();
  Object().SetName(fmt::format("{}{}", at.x, at.y));
  Object().GetRect().SetSize(size);
  Object().SetLocalPosition(position);
  // A tremble that was cut short may have left the background off its place.
  backgroundImage->Object().SetLocalPosition({});
  itemImage->Object().GetRect().SetSize(Vec2(size.x * kFaceSide));
  itemImage->Object().SetLocalPosition(kFaceOffset * size.x);
  UpdateSprite(picture);
}

void CellItem::UpdateSprite(int picture) {
  cellType = picture;
  itemImage->SetSprite(PictureOf(picture));
  SetSelected(false);
  // SetSelected has just started the scaling to kPictureScale; from zero, it makes the new picture
  // pop in.
  itemImage->Object().SetScale(0);
}

void CellItem::SetSelected(bool isSelected) {
  // A running pulse would go on tinting over the colour set next.
  pulse_.Cancel();
  backgroundImage->color = isSelected ? kSelectColor : kWhite;
  tween::Cancel(itemImage->Object());
  tween::Scale(itemImage->Object(), isSelected ? kSelectedScale : kPictureScale, kPopSeconds)
      .Curve(Ease::OutBack);
}

void CellItem::Hint() {
  pulse_.Cancel();
  // A cancelled pulse may stop at a half-way tint. A selected tile keeps its yellow and pulses
  // from that.
  if (backgroundImage->color != kSelectColor) backgroundImage->color = kWhite;
  pulse_ = tween::Tint(*backgroundImage, kHintColor, kPulseSeconds).Curve(Ease::OutQuad).Loop();
}

void CellItem::MoveItem(Cell to, Vec2 position) {
  // The cell changes at once though the tile is still gliding, so lookups already find it at its
  // goal.
  cell = to;
  glide_.Cancel();
  glide_ = tween::MoveLocal(Object(), position, kGlideSeconds).Curve(Ease::OutQuad);
}

Routine CellItem::Shake(float seconds, float pixels) {
  SceneObject& look = backgroundImage->Object();
  // Apart from the generator that deals and reshuffles, so trembling does not use up its numbers.
  Random& random = DecorationRandom();
  for (float elapsed = 0; elapsed < seconds; elapsed += FrameSeconds()) {
    look.SetLocalPosition({random.Float(-pixels, pixels), random.Float(-pixels, pixels)});
    co_await NextFrame();
  }
  look.SetLocalPosition({});
}

CellItem& BuildCellItem(SceneObject& parent) {
  SceneObject& root = parent.AddChild("Cell", ui::Centre());
  auto& item = root.Add<CellItem>();
  item.backgroundImage = kit::Plate(root, "Background", ui::Fill(), "pairs/Tile"_sprite);
  item.itemImage = kit::Picture(item.backgroundImage->Object(), "Picture", ui::Centre());
  return item;
}

Sprite PictureOf(int cellType) {
  // Pictures are numbered from 1 with two digits: type 0 is "pairs/Picture01".
  return Sprite::Named(fmt::format("pairs/Picture{:02}", cellType + 1));
}

}  // namespace mirt::pairconnect
