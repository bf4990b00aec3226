#pragma once

#include "engine/assets/asset_name.h"
#include "engine/render/drawable.h"

namespace mirt {

class SoftBody;
struct SpriteData;

// A round picture, with its pivot in the middle, stretched over the ring of a soft body. Without
// one it wobbles by itself on real time, which is the form for the user interface.
class SoftBodyView : public Drawable {
 public:
  explicit SoftBodyView(Sprite sprite, Handle<SoftBody> body = {}, Sorting order = {});

  void Draw(Painter& painter) const override;
  Box Bounds() const override;

 private:
  Vec2 Deformed(Vec2 point) const;

  const SpriteData* sprite_;
  Handle<SoftBody> body_;
  float wobblePhase_;
};

}  // namespace mirt
