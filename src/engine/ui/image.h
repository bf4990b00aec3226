#pragma once

#include <memory>

#include "engine/assets/asset_name.h"
#include "engine/render/drawable.h"

namespace mirt {
struct SpriteData;
class Texture;
}  // namespace mirt

namespace mirt::ui {

enum class Fit {
  Stretch,  // Fills the rectangle. Slice borders keep their size.
  Contain,  // Keeps its shape, as large as fits inside.
  Cover,    // Keeps its shape and fills the rectangle; what is left over is cut off.
};

// The way in which a partly filled image grows. A texture only grows in a straight line.
enum class Sweep { Rightwards, Upwards, Clockwise };

// A sprite, a texture or a plain colour in its object's rectangle. It never takes the pointer.
class Image : public Drawable {
 public:
  explicit Image(Sprite sprite = {}, Fit how = Fit::Stretch);
  explicit Image(Color plain);

  Sprite GetSprite() const { return sprite_; }
  // The empty name shows nothing.
  void SetSprite(Sprite sprite);
  void SetTexture(std::shared_ptr<const Texture> texture);

  void Draw(Painter& painter) const override;
  Box Bounds() const override;

  Fit fit = Fit::Stretch;
  // How much shows, from 0 to 1. A part is cut from the picture as a whole, without slicing.
  float fill = 1;
  Sweep sweep = Sweep::Rightwards;

 private:
  void OnAttach() override;
  Vec2 PictureSize() const;
  Box PictureBox() const;

  Sprite sprite_;
  const SpriteData* data_ = nullptr;
  std::shared_ptr<const Texture> texture_;
  bool isPlain_ = false;
};

}  // namespace mirt::ui
