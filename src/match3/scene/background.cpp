#include "match3/scene/background.h"

#include "core/fx/ambience.h"
#include "core/resources/backdrops.h"
#include "core/state/cs_screen.h"
#include "engine/assets/sprite_data.h"
#include "engine/render/sprite_view.h"
#include "kit/kit.h"

namespace mirt::match3 {
namespace {

constexpr float kDecorationScale = 0.58f;
constexpr float kLowerWhenSquare = 10;
constexpr float kOverscan = 20;  // So that no edge shows while the camera shakes.

// `side` is 0 for the left corner and 1 for the right. The pictures have wide empty margins, so it
// is the corner of what shows that goes to the offset.
void AddDecoration(SceneObject& parent, Sprite sprite, float side, Vec2 offset) {
  const SpriteData* data = FindSprite(sprite);
  if (!data) return;
  if (CS::IS_SCREEN_TOO_SQUARE) offset.y -= kLowerWhenSquare;
  const Vec2 at = offset - data->box.At({side, 0}) * kDecorationScale;
  SceneObject& decoration = parent.AddChild("Decoration", ui::Anchored({side, 0}, at.x, at.y));
  decoration.SetScale(kDecorationScale);
  decoration.Add<SpriteView>(sprite);
}

}  // namespace

SceneObject& BuildBackground(SceneObject& canvas, int level) {
  using namespace ManagerResource;
  const int band = BackgroundBand(level);
  SceneObject& root = canvas.AddChild("Background", ui::Fill(-kOverscan));
  SceneObject& still = kit::StillLayer(root);
  kit::Plate(still, "Bg", ui::Fill(), spritesBg_Bg[band]);
  if (band < 2) {
    AddDecoration(still, spritesBg_Behind1[band], 0, {0, band == 0 ? 122 : 99});
    AddDecoration(still, spritesBg_Behind2[band], 1, {0, band == 0 ? 116 : 55.5f});
  }
  const float floor = SpriteSize(spritesBg_Floor[band]).y;
  kit::Plate(still, "Floor", ui::BottomBand(floor / 2, floor), spritesBg_Floor[band]);
  if (band == 2) AddDecoration(still, spritesBg_Front1[band], 0, {-113, 66});
  BuildAmbience(root, {.rays = 2});
  return root;
}

}  // namespace mirt::match3
