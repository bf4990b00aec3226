#pragma once

#include "engine/animation/tween.h"
#include "engine/assets/asset_name.h"
#include "engine/scene/component.h"
#include "pairconnect/rules/grid.h"

namespace mirt::ui {
class Image;
}

namespace mirt::pairconnect {

// One tile on the screen.
class CellItem : public Component {
 public:
  void Init(Cell at, int picture, Vec2 size, Vec2 position);
  // Also ends its selection and its hint.
  void UpdateSprite(int picture);
  void SetSelected(bool isSelected);
  // Pulses until its colour is next set.
  void Hint();
  bool IsHinted() const { return pulse_.Exists(); }
  void MoveItem(Cell to, Vec2 position);
  // Only its look trembles, so it may slide meanwhile.
  Routine Shake(float seconds, float pixels);

  Cell cell;
  int cellType = Grid::kEmpty;

  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> itemImage;

 private:
  Tween pulse_;
  Tween glide_;
};

CellItem& BuildCellItem(SceneObject& parent);
Sprite PictureOf(int cellType);

}  // namespace mirt::pairconnect
