#pragma once

#include "engine/assets/asset_name.h"
#include "engine/render/drawable.h"

namespace mirt {

struct SpriteData;

// A picture at its own size, with its pivot on the object.
class SpriteView : public Drawable {
 public:
  explicit SpriteView(Sprite sprite = {}, Sorting order = {});

  Sprite GetSprite() const { return sprite_; }
  // The empty name shows nothing.
  void SetSprite(Sprite sprite);
  // The untrimmed size in world units, before the object's scale.
  Vec2 SizeInUnits() const;

  void Draw(Painter& painter) const override;
  Box Bounds() const override;

 private:
  Sprite sprite_;
  const SpriteData* data_ = nullptr;
};

}  // namespace mirt
