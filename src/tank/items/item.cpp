/*
 * Sets up and resets what pooled items share: body, collider and picture. BuildItemBody runs when
 * an object is made, so layer, tag and radius stay with it, while PlaceItem runs at each reuse and
 * needs the handles that BuildItemBody filled in.
 */
#include "tank/items/item.h"

#include "core/resources/sorting_layers.h"
#include "core/state/cs_screen.h"
#include "core/state/cs_tank.h"
#include "engine/render/sprite_view.h"
#include "tank/entities/layers.h"
#include "tank/entities/roster.h"

namespace mirt {

SceneObject& BuildItemBody(Entity& item, Sprite sprite, float radius, int layer,
                           std::string_view tag) {
  SceneObject& object = item.Object();
  item.mRigidbody2D = object.Add<Body>();
  item.mRigidbody2D->SetOwner(item);
  item.mCollider2D =
      object.Add<Collider>(ColliderOptions{.radius = radius, .layer = layer, .tag = tag});
  SceneObject& picture = object.AddChild("Picture");
  item.mRenderer = picture.Add<SpriteView>(sprite, Sorting{SortingLayer::Items});
  return picture;
}

void PlaceItem(Entity& item, Vec2 position, float scale) {
  SceneObject& object = item.Object();
  item.positionStart = ChoosePosition(position);
  object.SetPosition(item.positionStart);
  object.SetDepth(NextDepth(DepthBand::Item));
  object.SetScale(scale * (CS::IS_SCREEN_TOO_SQUARE ? CS::RATIO_SIZE_FOR_SQUARE_SCREEN : 1));
  // The resets from here on undo what an earlier use may have left, such as a collected coin's
  // trigger collider, zero gravity and faded picture.
  item.mRigidbody2D->SetVelocity({});
  item.mRigidbody2D->SetGravityScale(CS::GRAVITY_ITEM);
  item.mCollider2D->SetTrigger(false);
  item.mRenderer->color = kWhite;
}

}  // namespace mirt
